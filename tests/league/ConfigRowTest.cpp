// The Config row a saved career must hold before the game accepts it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/Config.h"
#include "platform/db/Database.h"
#include "support/TestGame.h"

namespace {

struct RowCase {
    const char* name;
    const char* change;  // SQL run on the template's row first; empty for none
    bool accepted;
};

TEST(CheckConfigRow, AcceptsOnlyValuesTheGameCanRunWith) {
    const std::vector<RowCase> cases = {
        {"the template's row", "", true},
        {"first week", "UPDATE Config SET CurrWeek = 1", true},
        {"last week", "UPDATE Config SET CurrWeek = 21", true},
        {"every stage of the game", "UPDATE Config SET Stage = 'Begin OffSeason'", true},
        {"first year", "UPDATE Config SET CurrYear = 2001", true},
        {"a long career", "UPDATE Config SET CurrYear = 2250", true},
        {"ids at the top of their range", "UPDATE Config SET NextId = 32767, NumRecruits = 32767",
         true},
        {"box scores option above one (read as off)", "UPDATE Config SET NumPlayers = 7", true},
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
        TestGame t;
        if (*c.change) t.db().Execute(c.change);
        EXPECT_EQ(CheckConfigRow(t.db()), c.accepted);
    }
}

}  // namespace
