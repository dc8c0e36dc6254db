#pragma once
#include <filesystem>
#include <string_view>

// Builds a fresh working file from the schema and the template rows kept as CSV
// files (one file per template table, named after it, header = column names).
// Throws on any row that does not fit the schema, so a bad template never ships.
void BuildTemplateDatabase(const std::filesystem::path& csvFolder,
                           const std::filesystem::path& target, std::string_view password);
