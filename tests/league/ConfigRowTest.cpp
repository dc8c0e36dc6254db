// The Config row a saved career must hold before the game accepts it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/Config.h"
#include "platform/db/Database.h"
#include "support/TestGame.h"

namespace {

// One variant of the template's Config row: the SQL that makes it, and whether CheckConfigRow must
// accept the result.
struct RowCase {
    // Handed to SCOPED_TRACE, so a failure names the case instead of its place in the list.
    const char* name;
    const char* change;  // SQL run on the template's row first; empty for none
    bool accepted;
};

// The cases bound each field from both sides. SimSpeed 1 and 10 pass, while 0, 11, -3 and NULL
// fail. CurrWeek 0, 22, 99999 and NULL fail. CurrYear 2001 and 2250 pass, while 2000 and 10000
// fail. NextId 32767 passes and 32768 fails. Stage and CurrDay must be spelled exactly, letter
// case included, and must agree with the week: 'Season' is refused at week 21, 'Season Over' at
// week 20, and 'Post Training' passes at week 21 but not at week 10. The table must hold exactly
// one row, under the template's id.
TEST(CheckConfigRow, AcceptsOnlyValuesTheGameCanRunWith) {
    // The list holds no state between cases; each change is applied to a fresh game in the loop
    // below.
    const std::vector<RowCase> cases = {
        {"the template's row", "", true},
        {"a new career: first day of its first season", "UPDATE Config SET Stage = 'Post Training'",
         true},
        {"the first day of a season", "UPDATE Config SET Stage = 'Season'", true},
        {"Sunday of week 1", "UPDATE Config SET Stage = 'Season', CurrDay = 'Sunday'", true},
        {"Saturday of week 9",
         "UPDATE Config SET Stage = 'Season', CurrWeek = 9, CurrDay = 'Saturday'", true},
        {"the break named on its Thursday",
         "UPDATE Config SET Stage = 'Season', CurrWeek = 5, CurrDay = 'Thursday'", true},
        {"Tuesday of week 17",
         "UPDATE Config SET Stage = 'Season', CurrWeek = 17, CurrDay = 'Tuesday'", true},
        {"the final's Monday",
         "UPDATE Config SET Stage = 'Season', CurrWeek = 20, CurrDay = 'Monday'", true},
        {"the season over",
         "UPDATE Config SET Stage = 'Season Over', CurrWeek = 21, CurrDay = 'Monday'", true},
        {"every off-season stage at the season's end",
         "UPDATE Config SET Stage = 'Begin OffSeason', CurrWeek = 21, CurrDay = 'Monday'", true},
        {"after training",
         "UPDATE Config SET Stage = 'Post Training', CurrWeek = 21, "
         "CurrDay = 'Monday'",
         true},
        {"first year", "UPDATE Config SET CurrYear = 2001", true},
        {"a long career", "UPDATE Config SET CurrYear = 2250", true},
        {"ids at the top of their range", "UPDATE Config SET NextId = 32767, NumRecruits = 32767",
         true},
        {"the options at their edges",
         "UPDATE Config SET SimSpeed = 10, PlayByPlay = 0, Autosave = 0, NumPlayers = 1", true},
        {"the quickest ticker", "UPDATE Config SET SimSpeed = 1", true},
        {"no day name", "UPDATE Config SET CurrDay = 'Funday'", false},
        {"an empty day", "UPDATE Config SET CurrDay = ''", false},
        {"a day in other letters", "UPDATE Config SET CurrDay = 'thursday'", false},
        {"a day the week does not have",
         "UPDATE Config SET Stage = 'Season', CurrWeek = 3, CurrDay = 'Friday'", false},
        {"the season still running at its end",
         "UPDATE Config SET Stage = 'Season', CurrWeek = 21, CurrDay = 'Monday'", false},
        {"the season over before the final",
         "UPDATE Config SET Stage = 'Season Over', CurrWeek = 20, CurrDay = 'Monday'", false},
        {"an off-season stage inside the season",
         "UPDATE Config SET Stage = 'NBA Draft', CurrWeek = 8, CurrDay = 'Thursday'", false},
        {"after training in the middle of a season",
         "UPDATE Config SET Stage = 'Post Training', CurrWeek = 10, CurrDay = 'Thursday'", false},
        {"a negative ticker speed", "UPDATE Config SET SimSpeed = -3", false},
        {"a ticker speed of 0", "UPDATE Config SET SimSpeed = 0", false},
        {"a ticker speed of 11", "UPDATE Config SET SimSpeed = 11", false},
        {"box scores option above one", "UPDATE Config SET NumPlayers = 7", false},
        {"play-by-play of 2", "UPDATE Config SET PlayByPlay = 2", false},
        {"a negative autosave", "UPDATE Config SET Autosave = -1", false},
        {"week 0", "UPDATE Config SET CurrWeek = 0", false},
        {"week 22", "UPDATE Config SET CurrWeek = 22", false},
        {"week 99999", "UPDATE Config SET CurrWeek = 99999", false},
        {"no week", "UPDATE Config SET CurrWeek = NULL", false},
        {"stage Bogus", "UPDATE Config SET Stage = 'Bogus'", false},
        {"stage in other letters", "UPDATE Config SET Stage = 'season'", false},
        {"no stage", "UPDATE Config SET Stage = NULL", false},
        {"year before the first season", "UPDATE Config SET CurrYear = 2000", false},
        {"year 10000", "UPDATE Config SET CurrYear = 10000", false},
        {"no day", "UPDATE Config SET CurrDay = NULL", false},
        {"no ticker speed", "UPDATE Config SET SimSpeed = NULL", false},
        {"next id past its 16 bits", "UPDATE Config SET NextId = 32768", false},
        {"negative recruit counter", "UPDATE Config SET NumRecruits = -1", false},
        {"negative game counter", "UPDATE Config SET MaxGameNo = -5", false},
        {"a second row", "INSERT INTO Config SELECT * FROM Config", false},
        {"the row under another id", "UPDATE Config SET IdConfig = 1", false},
        {"no row", "DELETE FROM Config", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new TestGame per case gives each change the untouched template row. One shared game
        // would carry earlier changes, the DELETE among them, into later cases.
        TestGame t;
        // *c.change is false only for an empty string, so the first case checks the template's row
        // as it stands.
        if (*c.change) t.db().Execute(c.change);
        // EXPECT rather than ASSERT, so every case runs and reports even after an earlier one
        // fails.
        EXPECT_EQ(CheckConfigRow(t.db()), c.accepted);
    }
}

}  // namespace
