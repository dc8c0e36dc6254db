/*
 * Turns one Team row and the school's Alumni rows into the display strings of the team information
 * window. BuildTeamInfo formats counts and win-loss records, names the prestige band, and appends
 * the alumni in the order they were stored. TeamInfoSchoolChoice picks the school a conference
 * list opens on.
 */
#include "views/TeamInfo.h"

#include "league/PrestigeBands.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"

std::string WinLossText(int appearances, int wins, int losses) {
    // Both tests keep the division from a zero total. Zero appearances show 0-0 whatever the
    // counts. 3 wins and 2 losses give "3-2 (0.600)".
    if (appearances == 0 || wins + losses == 0) return "0-0 (0.000)";
    return std::to_string(wins) + "-" + std::to_string(losses) + " (" +
           FormatNumber(static_cast<double>(wins) / (wins + losses), "0.000") + ")";
}

TeamInfoView BuildTeamInfo(Game& game, std::string_view school) {
    TeamInfoView view;
    const Recordset rs =
        game.Db().Query("SELECT * FROM Team WHERE SchoolName = ?", {std::string(school)});
    // With no Team row, Found stays false and every string stays empty.
    if (rs.Eof()) return view;
    view.Found = true;
    // Field readers by column name: whole gives the int, and number gives the same value as plain
    // text.
    auto whole = [&rs](const char* field) { return rs[field].AsInt32(); };
    auto number = [&](const char* field) { return std::to_string(whole(field)); };
    view.Caption = std::string(school) + " Info";
    view.Title = std::string(school);
    view.City = rs["Location"].AsText() + ", " + rs["State"].AsText();
    view.Colors = rs["Colors"].AsText();
    view.Students = FormatNumber(whole("Population"), "0,000");
    view.Capacity = FormatNumber(whole("ArenaCapacity"), "0,000");
    const double prestige = rs["Prestige"].AsDouble();
    view.Rating = std::string(FindPrestigeBand(prestige).word);
    view.TVGames = number("TVGames");
    view.ConfChamps = number("ConfChamps");
    view.ACTChamps = number("ACTChamps");
    view.NCTChamps = number("NCTChamps");
    view.ACTApps = number("ACTApps");
    view.NCTApps = number("NCTApps");
    // The grade combines prestige with the team rating.
    view.Advantage = HomecourtGrade(prestige, whole("TeamRating"));
    view.NCTRecord = WinLossText(whole("NCTApps"), whole("NCTWins"), whole("NCTLosses"));
    view.ACTRecord = WinLossText(whole("ACTApps"), whole("ACTWins"), whole("ACTLosses"));
    const int games = whole("OverallGames");
    const int wins = whole("OverallWins");
    // Losses are the games not won, and the game count stands in the appearances slot, so a school
    // with no games shows 0-0.
    view.Overall = WinLossText(games, wins, games - wins);

    game.Db().ForEach(
        "SELECT Name, Position, YearLeft, PPG, APG, RPG, NBADraft FROM Alumni WHERE Team = ? "
        "ORDER BY rowid",
        {std::string(school)}, [&](const auto& r) {
            view.Alumni.push_back({r[0].AsText(), r[1].AsText(), std::to_string(r[2].AsInt()),
                                   OneDecimal(r[3].AsDouble()), OneDecimal(r[4].AsDouble()),
                                   OneDecimal(r[5].AsDouble()), r[6].AsText()});
        });
    // One more row for the heading. Three alumni give 4 rows, raised to 6, with no scroll bar.
    // Five alumni give 6 rows, and the scroll bar shows.
    const int rows = static_cast<int>(view.Alumni.size()) + 1;
    view.AlumniRows = std::max(rows, kAlumniMinRows);
    view.AlumniScrollBar = rows >= kAlumniMinRows;
    return view;
}

std::string TeamInfoSchoolChoice(const Game& game, std::string_view conference,
                                 const std::vector<std::string>& schools) {
    if (schools.empty()) return {};
    // The player's school is returned for his own conference without checking that the list holds
    // it.
    return conference == game.UserConference ? game.UserSchool : schools.back();
}
