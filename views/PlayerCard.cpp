/*
 * Builds the card of one player from his database rows and the in-memory season statistics. The
 * player is looked up in Player, then in ScrubPlayer as a background player whose personal fields
 * and grades are blanked. Health, redshirt and award notes come from his row and AwardWinners. In
 * the grid, row 1 may hold the current season from memory; stored seasons follow newest first,
 * dash rows carry the years back to row 4, and row 5 is the career.
 */
#include "views/PlayerCard.h"

#include <cstdio>

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "views/InjuryText.h"

namespace {

// "01-02" for the season from 2001 to 2002: the last two digits of each year.
std::string SeasonLabel(int first, int second) {
    char buf[16];
    // Adding 100 before the second % keeps each part in 0 to 99 for a negative year, so %02d never
    // prints a sign.
    std::snprintf(buf, sizeof buf, "%02d-%02d", ((first % 100) + 100) % 100,
                  ((second % 100) + 100) % 100);
    return buf;
}


// A season as the stored tables keep it: seven averages, the plus/minus and three
// fractions.
struct SeasonFigures {
    double MPG, PPG, RPG, APG, SPG, BPG, TOPG, PlusMinus, FG, Three, FT;
};

SeasonFigures FromRecord(const Recordset& rs) {
    return {rs["MPG"].AsDouble(),          rs["PPG"].AsDouble(),       rs["RPG"].AsDouble(),
            rs["APG"].AsDouble(),          rs["SPG"].AsDouble(),       rs["BPG"].AsDouble(),
            rs["TOPG"].AsDouble(),         rs["PlusMinus"].AsDouble(), rs["FGPercent"].AsDouble(),
            rs["ThreePercent"].AsDouble(), rs["FTPercent"].AsDouble()};
}

// Columns 2 to 12 of a stored season or the career: the percentages as plain numbers.
void FillStored(std::array<std::string, kCardGridCols>& row, const SeasonFigures& f) {
    const double averages[] = {f.MPG, f.PPG, f.RPG, f.APG, f.SPG, f.BPG, f.TOPG};
    for (int i = 0; i < 7; ++i) row[2 + i] = OneDecimal(averages[i]);
    row[9] = FormatNumber(RoundHalfEven(f.PlusMinus, 1), "0");
    const double fractions[] = {f.FG, f.Three, f.FT};
    // Stored fractions become percentages with one decimal: 0.4567 is 45.67, rounded to 45.7.
    for (int i = 0; i < 3; ++i) row[10 + i] = GeneralNumber(RoundHalfEven(fractions[i] * 100, 1));
}

// Columns 2 to 12 of the current season from memory: every figure with a pattern.
void FillCurrent(std::array<std::string, kCardGridCols>& row, const SeasonStatLine& line) {
    const double averages[] = {line.MPG, line.PPG, line.RPG, line.APG,
                               line.SPG, line.BPG, line.TOPG};
    for (int i = 0; i < 7; ++i) row[2 + i] = OneDecimal(averages[i]);
    row[9] = FormatNumber(line.PlusMinus, "0");
    const double fractions[] = {line.FGPercent, line.ThreePercent, line.FTPercent};
    // Unlike the stored rows, the current percentages are not rounded half-even first.
    for (int i = 0; i < 3; ++i) row[10 + i] = OneDecimal(fractions[i] * 100);
}

void FillDashes(std::array<std::string, kCardGridCols>& row) {
    // Columns 0 and 1, including the season label, are left as they are.
    for (int c = 2; c < kCardGridCols; ++c) row[c] = "-";
}

}  // namespace

PlayerCardView BuildPlayerCard(Game& game, int cardId, int showGrades) {
    PlayerCardView card;
    Database& db = game.Db();
    Recordset rs = db.Query("SELECT * FROM Player WHERE Id = ?", {cardId});
    bool background = false;
    if (rs.Eof()) {
        rs = db.Query("SELECT * FROM ScrubPlayer WHERE Id = ?", {cardId});
        // When neither table has the Id, the card goes back with Found false and every field
        // empty.
        if (rs.Eof()) return card;
        background = true;
    }
    card.Found = true;

    const std::string team = rs["Team"].AsText();
    const SeasonStatLine* line = nullptr;
    // line stays null when the team or the player is not in memory; it decides below how row 1 is
    // filled.
    if (const SeasonTeamStats* school = game.SeasonPlayerStats.FindSchool(team))
        line = school->FindPlayer(rs["Id"].AsInt32());

    if (background) {
        card.GPA = card.HomeTown = card.HighSchool = " ";
    } else {
        card.GPA = FormatNumber(RoundHalfEven(rs["GPA"].AsDouble(), 2), "0.00");
        card.HomeTown = rs["HomeTown"].AsText();
        card.HighSchool = rs["HighSchool"].AsText();
    }
    card.Name = rs["Name"].AsText();
    card.Position = PositionName(rs["PlayerPosition"].AsInt32());
    card.Height = rs["Height"].AsText();
    card.Year = rs["PlayerYear"].AsText();

    for (std::size_t g = 0; g < kCardGrades.size(); ++g)
        card.Grades[g] = showGrades == 1 && !background ? rs[kCardGrades[g].Field].AsText() : "-";

    const std::string health = rs["Health"].AsText();
    if (health == "Good") {
        card.Health = health;
    } else {
        // With TimeInjured 2 the health text gains ", out 2-3 weeks".
        card.Health = health + InjuryCardTimeOut(rs["TimeInjured"].AsInt32());
        card.Injured = true;
    }

    const int redshirt = rs["Redshirt"].AsInt32();
    // Redshirt 1 sets the notes, and the award text below is appended to them; Redshirt 2 adds
    // (RS) straight after the class.
    if (redshirt == 1) card.Notes = "Currently redshirting this season.";
    if (redshirt == 2) card.Year += "(RS)";

    std::string weeks;
    std::string allAmerican;
    db.ForEach("SELECT Type, WeekNo FROM AwardWinners WHERE PlayerId = ? ORDER BY rowid", {cardId},
               [&](const auto& r) {
                   const std::string type = r[0].AsText();
                   if (type == "week") {
                       // Weeks gather into one clause: weeks 3 and 5 give "Named Player of the
                       // Week (3,5", which is closed with ")" and CR LF after the loop.
                       weeks += (weeks.empty() ? "Named Player of the Week (" : ",") +
                                std::to_string(r[1].AsInt());
                   } else if (type == "FirstAA") {
                       allAmerican = "Voted First Team All-American.";
                   }
               });
    if (!weeks.empty())
        card.Notes += weeks + ")\r\n" + allAmerican;
    else
        card.Notes += allAmerican;

    // The grid.
    for (int c = 0; c < kCardGridCols; ++c) card.Cells[0][c] = kCardColumns[c].Heading;
    // From week 7 on, the current season is taken to have started in the year before CurrentYear.
    int season = game.CurrentWeek >= 7 ? game.CurrentYear - 1 : game.CurrentYear;
    int r = 1;
    if (stage::SeasonFiguresInMemory(game.CurrentStage)) {
        auto& row = card.Cells[1];
        row[1] = SeasonLabel(season, season + 1);
        // A background player without a line shows the zeros of a default line; a league player
        // without one shows dashes.
        if (line) {
            FillCurrent(row, *line);
        } else if (background) {
            FillCurrent(row, SeasonStatLine{});
        } else {
            FillDashes(row);
        }
        r = 2;
    }
    // PlayerId is a text column: the Id is bound as text so it compares as stored.
    Recordset y = db.Query("SELECT * FROM PlayerYearStats WHERE PlayerId = ? ORDER BY Year DESC",
                           {std::to_string(cardId)});
    for (; !y.Eof() && r < 5; y.MoveNext()) {
        const int year = y["Year"].AsInt32();
        auto& row = card.Cells[r];
        row[1] = SeasonLabel(year - 1, year);
        FillStored(row, FromRecord(y));
        ++r;
        // season follows the last stored year, so a stored Year 5, labelled 04-05, is followed by
        // a dash row labelled 03-04.
        season = year - 1;
    }
    for (; r <= 4; ++r) {
        card.Cells[r][1] = SeasonLabel(season - 1, season);
        FillDashes(card.Cells[r]);
        --season;
    }

    auto& career = card.Cells[5];
    career[1] = "Career";
    const Recordset total = db.Query("SELECT * FROM CareerPlayerStats WHERE Id = ?", {cardId});
    if (total.Eof())
        FillDashes(career);
    else
        FillStored(career, FromRecord(total));
    return card;
}

int CardGrades(const Game& game, std::string_view school) {
    return school == game.UserSchool ? 1 : 0;
}
