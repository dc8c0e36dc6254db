#pragma once
#include <string>
#include <vector>

class Database;

// The league world of a new career, straight from the template rows: the six fixed
// leagues and three chosen ones in League (ids 1 to 9), and their schools in Team
// with InitialPrestige from the template. Only what tests need before a full
// new-career setup exists; nothing else is created.
void BuildTemplateWorld(Database& db, const std::vector<std::string>& chosen = {
                                          "Cascade Athletic", "Golden Coast", "Desert Sun"});
