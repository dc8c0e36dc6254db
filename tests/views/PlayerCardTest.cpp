// The player card's texts, the injury time-out wordings and the plain number text.

#include <gtest/gtest.h>

#include <string>

#include "platform/Numeric.h"
#include "platform/db/Database.h"
#include "support/CareerFixture.h"
#include "support/PlayerRowBuilder.h"
#include "views/InjuryText.h"
#include "views/PlayerCard.h"

namespace {

// Each time-out has three wordings built on one text: the bare one, the list form with "Out "
// before it, and the card form with ", out " before it so it can follow an injury name. For 6
// weeks the case checks "1-2 months", "Out 1-2 months" and ", out 1-2 months" together.
TEST(InjuryText, BothWordingsOfEveryTimeOut) {
    struct Case {
        int weeks;
        const char* out;
    };
    const Case cases[] = {{0, "one week"}, {1, "1-2 weeks"}, {2, "2-3 weeks"},   {3, "3-4 weeks"},
                          {4, "1 month"},  {5, "1 month"},   {6, "1-2 months"},  {7, "1-2 months"},
                          {8, "2 months"}, {9, "2 months"},  {10, "2-3 months"}, {11, "2-3 months"},
                          {13, "3 months"}};
    for (const Case& c : cases) {
        // Tags any failure with its week count, since every case in the loop fails at the same
        // spot.
        SCOPED_TRACE(c.weeks);
        EXPECT_EQ(InjuryTimeOut(c.weeks), c.out);
        EXPECT_EQ(InjuryListTimeOut(c.weeks), std::string("Out ") + c.out);
        EXPECT_EQ(InjuryCardTimeOut(c.weeks), std::string(", out ") + c.out);
    }
}

TEST(Numeric, GeneralNumberHasNoTrailingZeros) {
    const std::pair<double, const char*> cases[] = {
        {52.3, "52.3"}, {490, "490"},     {0, "0"},           {-0.0, "0"},     {50, "50"},
        {-12, "-12"},   {45.67, "45.67"}, {0.1 + 0.2, "0.3"}, {1e20, "1e+20"}, {-0.25, "-0.25"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(GeneralNumber(value), text) << value;
}

// A career in its second season with one player of the player's school set up by each
// case: his row, his season line in memory, his stored seasons and awards.
struct Card : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    int id = 0;

    void SetUp() override {
        game.CurrentStage = stage::kSeason;
        game.CurrentYear = 2006;
        game.CurrentWeek = 8;  // from week 7 the year is the season's second
        // Award rows are wiped so each case starts with empty notes and adds only the awards it
        // checks.
        db.Execute("DELETE FROM AwardWinners");
        // The player is put at the user's school with Position 2, which the card shows as "SG".
        // His Id is kept for every later lookup, insert and update in the cases.
        id = PlayerRow(game.UserSchool)
                 .Name("Ray Ortiz")
                 .Position(2)
                 .Year("Junior")
                 .Set("Height", "6-4")
                 .Set("HomeTown", "Reno, NV")
                 .Set("HighSchool", "Galena")
                 .Set("GPA", 3.456)
                 .Set("ShootingGrade", "A")
                 .Set("PotentialGrade", "C")
                 .Insert(db);
    }

    // Finds the user's school slot in the in-memory season stats, adding it if absent, then
    // appends a fresh line for this player and returns a reference to it. The line lives in a
    // vector, so a later call that pushes another line may move it. Each case calls this once and
    // sets its fields before building the card.
    SeasonStatLine& Line() {
        SeasonTeamStats* school = game.SeasonPlayerStats.FindSchool(game.UserSchool);
        if (!school) {
            game.SeasonPlayerStats.Teams.emplace_back();
            school = &game.SeasonPlayerStats.Teams.back();
            school->SchoolName = game.UserSchool;
        }
        SeasonStatLine line;
        line.Id = id;
        school->Players.push_back(line);
        return school->Players.back();
    }

    // Stores one finished season in the table the card reads older seasons from. Only PPG, FG% and
    // plus-minus vary; the rest are fixed (SPG 0.25, BPG 0.35, FT% 0.5) so cases can check their
    // formatting. Year is the season's second calendar year, so 2005 shows as "04-05".
    void StoreSeason(int year, double ppg, double fg, double plusMinus = 0) {
        db.Execute(
            "INSERT INTO PlayerYearStats (PlayerId, Year, PPG, RPG, APG, SPG, BPG, TOPG, MPG, "
            "PlusMinus, FGPercent, ThreePercent, FTPercent) VALUES (?, ?, ?, 1, 2, 0.25, 0.35, 1, "
            "30, ?, ?, 0, 0.5)",
            {std::to_string(id), year, ppg, plusMinus, fg});
    }

    // Adds one award row; for "week" awards the week number is what the notes list in parentheses.
    void Award(const char* type, int week) {
        db.Execute("INSERT INTO AwardWinners (Type, PlayerId, WeekNo) VALUES (?, ?, ?)",
                   {type, id, week});
    }

    // Row 0 of Cells is the header, rows 1-4 are seasons and row 5 is the career. Column 1 holds
    // the season label.
    std::string Cell(const PlayerCardView& card, int r, int c) { return card.Cells[r][c]; }
};

TEST_F(Card, ShowsHisRowWithGradesOnlyWhenAsked) {
    Line();
    // The third argument decides the grades: 1 shows them, while 0 and 2 both give "-" in every
    // grade.
    const PlayerCardView card = BuildPlayerCard(game, id, 1);
    ASSERT_TRUE(card.Found);
    EXPECT_EQ(card.Name, "Ray Ortiz");
    EXPECT_EQ(card.Position, "SG");
    EXPECT_EQ(card.Height, "6-4");
    EXPECT_EQ(card.Year, "Junior");
    EXPECT_EQ(card.HomeTown, "Reno, NV");
    EXPECT_EQ(card.HighSchool, "Galena");
    // GPA 3.456 is rounded to two places.
    EXPECT_EQ(card.GPA, "3.46");
    EXPECT_EQ(card.Health, "Good");
    EXPECT_FALSE(card.Injured);
    EXPECT_EQ(card.Notes, "");
    EXPECT_EQ(card.Grades[0], "A");
    EXPECT_EQ(card.Grades[9], "C");
    for (const std::string& g : BuildPlayerCard(game, id, 0).Grades) EXPECT_EQ(g, "-");
    for (const std::string& g : BuildPlayerCard(game, id, 2).Grades) EXPECT_EQ(g, "-");
    EXPECT_EQ(Cell(card, 0, 1), "Year");
    EXPECT_EQ(Cell(card, 0, 12), "FT%");
}

TEST_F(Card, AnUnknownPlayerIsNotFound) {
    // An Id with no Player row yields a view whose Found flag is false.
    EXPECT_FALSE(BuildPlayerCard(game, 31999, 0).Found);
}

TEST_F(Card, TheCurrentSeasonFromMemoryWithPatterns) {
    SeasonStatLine& line = Line();
    line.PPG = 12.25;  // a half goes to the even digit
    line.MPG = 31.15;
    line.PlusMinus = -12;
    line.FGPercent = 0.4567;
    line.ThreePercent = 1;
    line.FTPercent = 0.5;
    const PlayerCardView card = BuildPlayerCard(game, id, 0);
    EXPECT_EQ(Cell(card, 1, 1), "05-06");
    EXPECT_EQ(Cell(card, 1, 2), "31.2");
    EXPECT_EQ(Cell(card, 1, 3), "12.2");
    // A field left unset on the line shows as "0.0".
    EXPECT_EQ(Cell(card, 1, 4), "0.0");
    EXPECT_EQ(Cell(card, 1, 9), "-12");
    EXPECT_EQ(Cell(card, 1, 10), "45.7");
    EXPECT_EQ(Cell(card, 1, 11), "100.0");
    EXPECT_EQ(Cell(card, 1, 12), "50.0");
    // No stored season: three placeholder seasons counting back, and no career.
    EXPECT_EQ(Cell(card, 2, 1), "04-05");
    // The placeholder rows count back one season each from "05-06" down to "02-03", with "-" in
    // their figures.
    EXPECT_EQ(Cell(card, 4, 1), "02-03");
    EXPECT_EQ(Cell(card, 4, 12), "-");
    EXPECT_EQ(Cell(card, 5, 1), "Career");
    for (int c = 2; c <= 12; ++c) EXPECT_EQ(Cell(card, 5, c), "-");
}

TEST_F(Card, TheSeasonLabelFollowsTheWeek) {
    Line();
    // Week 6 of 2006 comes before the year turns, so 2006 is the first year of the 2006-07 season.
    game.CurrentWeek = 6;  // before the year turns
    EXPECT_EQ(BuildPlayerCard(game, id, 0).Cells[1][1], "06-07");
}

// In the season stage row 1 is the in-memory line, so only three stored seasons fit: 2005, 2004
// and 2003, newest first. 2002 is dropped until the stage changes.
TEST_F(Card, StoredSeasonsNewestFirstUnderTheCurrentOne) {
    Line();
    StoreSeason(2002, 1, 0.1);
    StoreSeason(2005, 14.25, 0.453, -2.25);
    StoreSeason(2004, 9, 0.5);
    StoreSeason(2003, 8, 0);
    PlayerCardView card = BuildPlayerCard(game, id, 0);
    EXPECT_EQ(Cell(card, 2, 1), "04-05");
    EXPECT_EQ(Cell(card, 2, 3), "14.2");
    EXPECT_EQ(Cell(card, 2, 6), "0.2");  // SPG 0.25
    EXPECT_EQ(Cell(card, 2, 7), "0.4");  // BPG 0.35
    EXPECT_EQ(Cell(card, 2, 9), "-2");
    EXPECT_EQ(Cell(card, 2, 10), "45.3");
    EXPECT_EQ(Cell(card, 2, 12), "50");  // a plain number, not "50.0"
    EXPECT_EQ(Cell(card, 3, 1), "03-04");
    // Stored percents use the plain number text, so 0.5 shows "50" and 0 shows "0", unlike the
    // "50.0" of the in-memory line.
    EXPECT_EQ(Cell(card, 3, 10), "50");
    EXPECT_EQ(Cell(card, 4, 1), "02-03");
    EXPECT_EQ(Cell(card, 4, 10), "0");
    // Outside the season the newest stored season leads and the oldest fits in.
    game.CurrentStage = stage::kEndSeason;
    card = BuildPlayerCard(game, id, 0);
    EXPECT_EQ(Cell(card, 1, 1), "04-05");
    // With no in-memory row the four stored seasons fill rows 1-4 and reach back to 2002, shown as
    // "01-02", whose PPG of 1 prints "1.0".
    EXPECT_EQ(Cell(card, 4, 1), "01-02");
    EXPECT_EQ(Cell(card, 4, 3), "1.0");
}

// Only 2004 is stored and the stage is outside the season. Row 1 is "03-04", and rows 2-4 count
// back from it to "00-01" with "-" in their figures.
TEST_F(Card, PlaceholdersCountBackFromTheNewestShown) {
    StoreSeason(2004, 9, 0.5);
    game.CurrentStage = stage::kPostTraining;
    const PlayerCardView card = BuildPlayerCard(game, id, 0);
    EXPECT_EQ(Cell(card, 1, 1), "03-04");
    EXPECT_EQ(Cell(card, 2, 1), "02-03");
    EXPECT_EQ(Cell(card, 4, 1), "00-01");
    EXPECT_EQ(Cell(card, 2, 2), "-");
    // With nothing stored the first placeholder is the season before the current one.
    db.Execute("DELETE FROM PlayerYearStats");
    // 2006 at week 8 is in 05-06, so the placeholders start at 04-05.
    EXPECT_EQ(BuildPlayerCard(game, id, 0).Cells[1][1], "04-05");
}

// The career row reads CareerPlayerStats by the player's Id and is formatted like a stored season.
// PPG 15.35 gives "15.4", MPG 28 gives "28.0", plus-minus 40 stays plain, FG% 0.5 gives "50", 3P%
// 0.333 gives "33.3" and FT% 0 gives "0".
TEST_F(Card, TheCareerLineLikeAStoredSeason) {
    db.Execute(
        "INSERT INTO CareerPlayerStats (Id, PPG, MPG, PlusMinus, FGPercent, ThreePercent, "
        "FTPercent) VALUES (?, 15.35, 28, 40, 0.5, 0.333, 0)",
        {id});
    const PlayerCardView card = BuildPlayerCard(game, id, 0);
    EXPECT_EQ(Cell(card, 5, 1), "Career");
    EXPECT_EQ(Cell(card, 5, 3), "15.4");
    EXPECT_EQ(Cell(card, 5, 2), "28.0");
    EXPECT_EQ(Cell(card, 5, 9), "40");
    EXPECT_EQ(Cell(card, 5, 10), "50");
    EXPECT_EQ(Cell(card, 5, 11), "33.3");
    EXPECT_EQ(Cell(card, 5, 12), "0");
}

// A league player without a season line in memory (a recruit, a newcomer) is shown
// from his row; only his current season is unknown.
TEST_F(Card, APlayerWithoutASeasonLineIsShownFromHisRow) {
    // Line() is not called, so the school holds no in-memory line for him. His details and grades
    // still come from the Player row.
    const PlayerCardView card = BuildPlayerCard(game, id, 1);
    ASSERT_TRUE(card.Found);
    EXPECT_EQ(card.Name, "Ray Ortiz");
    EXPECT_EQ(card.Grades[0], "A");
    EXPECT_EQ(Cell(card, 1, 1), "05-06");
    for (int c = 2; c <= 12; ++c) EXPECT_EQ(Cell(card, 1, c), "-");
}

TEST_F(Card, ABackgroundPlayer) {
    // A row added through InsertScrub with Id 32000, under a school that is not the user's.
    const int scrub = PlayerRow("Nowhere State").Id(32000).Name("Al Bee").InsertScrub(db);
    const PlayerCardView card = BuildPlayerCard(game, scrub, 1);
    ASSERT_TRUE(card.Found);
    EXPECT_EQ(card.Name, "Al Bee");
    // Where his details are absent the card holds a single space rather than an empty text. His
    // grades stay "-" even though grades are asked for.
    EXPECT_EQ(card.GPA, " ");
    EXPECT_EQ(card.HomeTown, " ");
    EXPECT_EQ(card.HighSchool, " ");
    for (const std::string& g : card.Grades) EXPECT_EQ(g, "-");
    // Without a line his season shows zeros.
    EXPECT_EQ(Cell(card, 1, 3), "0.0");
    EXPECT_EQ(Cell(card, 1, 9), "0");
    EXPECT_EQ(Cell(card, 2, 2), "-");
    EXPECT_EQ(Cell(card, 5, 2), "-");
}

TEST_F(Card, HealthAndNotes) {
    Line();
    // TimeInjured 6 maps to "1-2 months" in the card wording. It is appended after the health text
    // and sets Injured.
    db.Execute("UPDATE Player SET Health = 'Sprained Ankle', TimeInjured = 6 WHERE Id = ?", {id});
    PlayerCardView card = BuildPlayerCard(game, id, 0);
    EXPECT_EQ(card.Health, "Sprained Ankle, out 1-2 months");
    EXPECT_TRUE(card.Injured);

    Award("week", 3);
    Award("week", 7);
    Award("FirstAA", 2);
    Award("SecondAA", 2);
    // Week awards are gathered into one note in week order, followed by CR LF, and the first-team
    // note follows it. The SecondAA row adds nothing in these cases.
    EXPECT_EQ(BuildPlayerCard(game, id, 0).Notes,
              "Named Player of the Week (3,7)\r\nVoted First Team All-American.");
    db.Execute("DELETE FROM AwardWinners WHERE Type = 'FirstAA'");
    Award("week", 12);
    // With only week awards, the note keeps its trailing CR LF.
    EXPECT_EQ(BuildPlayerCard(game, id, 0).Notes, "Named Player of the Week (3,7,12)\r\n");
    db.Execute("DELETE FROM AwardWinners");
    Award("FirstAA", 2);
    // A first-team award alone gives its note with no line break before it.
    EXPECT_EQ(BuildPlayerCard(game, id, 0).Notes, "Voted First Team All-American.");

    db.Execute("DELETE FROM AwardWinners");
    // Redshirt 1 gives a note for the current season. Redshirt 2 instead marks the class year with
    // "(RS)" and leaves the notes empty.
    db.Execute("UPDATE Player SET Redshirt = 1 WHERE Id = ?", {id});
    EXPECT_EQ(BuildPlayerCard(game, id, 0).Notes, "Currently redshirting this season.");
    db.Execute("UPDATE Player SET Redshirt = 2 WHERE Id = ?", {id});
    card = BuildPlayerCard(game, id, 0);
    EXPECT_EQ(card.Year, "Junior(RS)");
    EXPECT_EQ(card.Notes, "");
}

}  // namespace
