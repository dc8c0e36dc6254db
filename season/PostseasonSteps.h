#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Game.h"

// The post-season's steps as the day driver calls them.

// The close of Sunday of week 16, in place of the ordinary week close: the last
// CRI and poll ("Updating Rankings", 300), the NCT ("Setting up NCT", 80) and the
// ACT ("Setting up ACT", 80) set up with their first games, both bracket menus
// opened, and the player's invitation in the inbox. One unit: an error leaves
// nothing of it behind. Tells the bracket windows to redraw.
void OpenPostseasonStep(Game& game);

// A day of weeks 17 to 20 after its games are stored: books the day's NCT or ACT
// results and schedules the next round when the day closes one ("Setting up next
// round", or "Finalizing NCT" in week 20, 80 steps), and opens both bracket menus.
// Does nothing in other weeks. `week` is CurrentWeek.
void PostseasonDayStep(Game& game, int week, std::string_view day);

// The assistant's messages on the player's school's post-season: the NCT's with its
// seed, region and first-weekend site, or the ACT's; none when it made neither.
std::vector<InboxMessage> PostseasonInvitations(Game& game);
std::string NctInvitationText(int seed, std::string_view region, std::string_view hostCity);
std::string ActInvitationText();
