/*
 * Builds the roster management window's data and carries out its four decisions on one of the
 * user's players. LoadManageRoster turns each Player row of a school into eighteen text cells and
 * a row colour; the last three cells are hidden sort keys. ManageSortFor maps a heading click onto
 * one of those cells. CutPlayer, RedshirtPlayer, RemoveRedshirt and SwitchPosition talk to the
 * player through game.Ui, read through game.Db and make their one change through WriteOrTell. A
 * refused write therefore shows kChangeFailed with the reason and leaves the store as it was.
 */
#include "team/ManageRoster.h"

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "team/PlayerRemoval.h"
#include "team/SavedChange.h"

// Columns 0 and 15 to 17 have width 0, so the Id and the three sort keys travel in the grid
// unseen. The order here must match the kManage*Col indexes and the cells LoadManageRoster fills.
const std::array<RosterColumn, kManageColumns> kManageGridColumns = {{
    {"", 0},
    {"Name", 1300},
    {"Pos", 500},
    {"Ht.", 500},
    {"Year", 650},
    {"Score", 700},
    {"Threes", 700},
    {"Perr D", 700},
    {"Post D", 700},
    {"Pass", 700},
    {"Hands", 700},
    {"Rebs", 700},
    {"Pot", 700},
    {"GPA", 600},
    {"Redshirt", 830},
    {"", 0},
    {"", 0},
    {"", 0},
}};

namespace {
// The grade columns 5 to 12, left to right.
constexpr const char* kGradeFields[] = {"ScoreGrade",       "OutsideShootGrade", "PerrDefenseGrade",
                                        "PostDefenseGrade", "PassingGrade",      "HandlingGrade",
                                        "ReboundGrade",     "PotentialGrade"};
// The grades fill columns 5 to 12, so GPA sits right after them; ManageSortFor uses these same two
// bounds.
constexpr int kFirstGradeCol = 5;
constexpr int kGpaCol = 13;

// Players who may play this season: all but those redshirting it. A Redshirt never
// written counts as none.
int ActivePlayers(Game& game) {
    // CutPlayer and RedshirtPlayer call this before they shrink the active roster. With exactly 11
    // active players (kMinimumActivePlayers) both refuse, since one fewer would leave 10.
    return game.Db()
        .Scalar("SELECT count(Id) FROM Player WHERE Team = ? AND coalesce(Redshirt, 0) <> 1",
                {game.UserSchool})
        .AsInt32();
}

// What a refused roster change tells the player, before the reason.
constexpr const char* kChangeFailed = "The change could not be saved: ";
}  // namespace

// "Harrows" ends in a lower-case s and gives "Manage Harrows' Roster"; "Duke" gives "Manage Duke's
// Roster". An empty name takes the "'s" branch.
std::string ManageRosterCaption(std::string_view school) {
    const bool plural = !school.empty() && school.back() == 's';
    return "Manage " + std::string(school) + (plural ? "' Roster" : "'s Roster");
}

ManageRosterView LoadManageRoster(Game& game, std::string_view school) {
    ManageRosterView view;
    view.caption = ManageRosterCaption(school);
    // Only the post-training stage offers the release, redshirt and position buttons; every other
    // stage shows the roster without them.
    view.stageButtons = game.CurrentStage == stage::kPostTraining;
    Recordset players =
        game.Db().Query("SELECT * FROM Player WHERE Team = ? ORDER BY rowid", {school});
    for (; !players.Eof(); players.MoveNext()) {
        ManageRow row;
        row.Id = players["Id"].AsInt32();
        row.Name = players["Name"].AsText();
        const std::string year = players["PlayerYear"].AsText();
        const int position = players["PlayerPosition"].AsInt32();
        // Redshirt 1 means redshirting this season and 2 a past redshirt, as RedshirtPlayer's
        // messages tell. Only 1 shows "Yes" and turns the row blue.
        const long long redshirt = players["Redshirt"].AsInt();
        auto& c = row.cells;
        // The Id goes into hidden column 0. The visible name cell takes AbbrName, while row.Name
        // keeps the full Name.
        c[kManageIdCol] = std::to_string(row.Id);
        c[kManageNameCol] = players["AbbrName"].AsText();
        c[kManagePositionCol] = PositionName(position);
        c[3] = players["Height"].AsText();
        c[4] = ClassWord(year);
        for (int g = 0; g < 8; ++g) c[kFirstGradeCol + g] = players[kGradeFields[g]].AsText();
        c[kGpaCol] = FormatGpa(players["GPA"].AsDouble());
        c[kManageRedshirtCol] = redshirt == 1 ? "Yes" : "NO";
        // The hidden key cells hold numbers as text for ManageSortFor: the class key, the position
        // code and the reach, which the Ht. heading sorts by.
        c[kManageClassKeyCol] = std::to_string(ClassKey(year));
        c[kManagePositionKeyCol] = std::to_string(position);
        c[kManageReachKeyCol] = std::to_string(players["Reach"].AsInt());
        // Not healthy comes first: an injured player who is also redshirting is red.
        if (players["Health"].AsText() != "Good")
            row.colour = RosterColour::Red;
        else if (players["Suspended"].AsInt() == 1 || redshirt == 1)
            row.colour = RosterColour::Blue;
        // A row left Black is a healthy player who is neither suspended nor redshirting now.
        view.rows.push_back(std::move(row));
    }
    return view;
}

// Only the position, height, year, grade, GPA and redshirt headings sort; Id, Name and the hidden
// columns give nothing. Three headings sort by a hidden key rather than by their own text.
std::optional<RosterSort> ManageSortFor(int clickedCol) {
    if (clickedCol == kManagePositionCol) return RosterSort{kManagePositionKeyCol, true};
    if (clickedCol == 3) return RosterSort{kManageReachKeyCol, false};
    if (clickedCol == 4) return RosterSort{kManageClassKeyCol, true};
    if (clickedCol >= kFirstGradeCol && clickedCol < kGpaCol) return RosterSort{clickedCol, true};
    if (clickedCol == kGpaCol) return RosterSort{kGpaCol, false};
    if (clickedCol == kManageRedshirtCol) return RosterSort{kManageRedshirtCol, true};
    return std::nullopt;
}

CutResult CutPlayer(Game& game, int playerId, std::string_view name) {
    // An Id of 0 is a blank grid row, so nothing is asked.
    if (playerId == 0) return CutResult::NoPlayer;
    const std::string who(name);
    if (!game.Ui.AskYesNo("Are you sure you wish to release " + who +
                          "? This decision cannot be reversed."))
        return CutResult::Declined;
    // The count is taken after the question and before any write, so a refusal leaves the store
    // untouched.
    if (ActivePlayers(game) <= kMinimumActivePlayers) {
        game.Ui.ShowMessage(
            "You would drop below an 11-man active roster if you released this player.");
        return CutResult::TooFewActive;
    }
    // The player's removal and the clearing of his depth-chart and Inactive slots share one
    // transaction. If any statement fails, none of them stays written.
    const bool written = WriteOrTell(game, kChangeFailed, [&](Database& db) {
        RemovePlayers(db, "SELECT Id FROM Player WHERE Id = ?", {playerId});
        // A released player leaves the chart: an empty slot makes the next Sim Day ask
        // for a new one instead of sending the team out a man short.
        for (const auto& position : kDepthSlotColumns)
            for (const char* slot : position)
                db.Execute(std::string("UPDATE Team SET ") + slot +
                               " = 0 WHERE SchoolName = ? AND " + slot + " = ?",
                           {game.UserSchool, playerId});
        // An Inactive slot naming the released player is cleared the same way as the depth-chart
        // slots.
        db.Execute("UPDATE Team SET Inactive = 0 WHERE SchoolName = ? AND Inactive = ?",
                   {game.UserSchool, playerId});
    });
    if (!written) return CutResult::Failed;
    game.Ui.ShowMessage(who + " has been removed from your team.");
    return CutResult::Released;
}

RedshirtResult RedshirtPlayer(Game& game, int playerId, std::string_view name) {
    if (playerId == 0) return RedshirtResult::NoPlayer;
    const std::string who(name);
    if (!game.Ui.AskYesNo("Are you sure you wish to redshirt " + who + "?"))
        return RedshirtResult::Declined;
    // The roster's size is checked before the player's own redshirt history.
    if (ActivePlayers(game) <= kMinimumActivePlayers) {
        game.Ui.ShowMessage(
            "You would drop below an 11-man active roster if you redshirted this player. So, "
            "the player cannot be redshirted this season.");
        return RedshirtResult::TooFewActive;
    }
    // Redshirt is read only after the roster check. Values 1 and 2 stop here, and any other value,
    // such as 0, goes on to the write.
    const long long redshirt =
        game.Db().Scalar("SELECT Redshirt FROM Player WHERE Id = ?", {playerId}).AsInt();
    if (redshirt == 1) {
        game.Ui.ShowMessage(who + " is already currently redshirting the season");
        return RedshirtResult::AlreadyRedshirting;
    }
    if (redshirt == 2) {
        game.Ui.ShowMessage(who +
                            " has been redshirted in the past. A player can only have one "
                            "redshirt year in his college career.");
        return RedshirtResult::RedshirtedBefore;
    }
    if (!WriteOrTell(game, kChangeFailed, [&](Database& db) {
            db.Execute("UPDATE Player SET Redshirt = 1 WHERE Id = ?", {playerId});
        }))
        return RedshirtResult::Failed;
    game.Ui.ShowMessage(who +
                        " has been redshirted and may not participate in any games this season. "
                        " If you do need this player during the season, you will need to remove "
                        "his redshirt status.");
    return RedshirtResult::Redshirted;
}

RemoveRedshirtResult RemoveRedshirt(Game& game, int playerId, std::string_view name) {
    if (playerId == 0) return RemoveRedshirtResult::NoPlayer;
    // The current value is checked before asking, so a player with Redshirt 0 or 2 is never
    // offered activation.
    if (game.Db().Scalar("SELECT Redshirt FROM Player WHERE Id = ?", {playerId}).AsInt() != 1)
        return RemoveRedshirtResult::NotRedshirting;
    const std::string who(name);
    // Late in the season there is no season left to save: the warning is dropped.
    std::string question =
        "Are you sure you wish to activate " + who + " from his redshirt season?";
    // Example: in week 12 the question ends with the irreversibility warning; from week 20 on it
    // does not.
    if (game.CurrentWeek < 20) question += " This decision cannot be reversed.";
    if (!game.Ui.AskYesNo(question)) return RemoveRedshirtResult::Declined;
    // Setting 0 rather than 2 means a later RedshirtPlayer call treats him as never redshirted.
    if (!WriteOrTell(game, kChangeFailed, [&](Database& db) {
            db.Execute("UPDATE Player SET Redshirt = 0 WHERE Id = ?", {playerId});
        }))
        return RemoveRedshirtResult::Failed;
    game.Ui.ShowMessage(who + " has been activated and may now participate in games this season.");
    return RemoveRedshirtResult::Activated;
}

SwitchResult SwitchPosition(Game& game, int playerId, std::string_view name,
                            std::string_view positionName) {
    if (playerId == 0) return SwitchResult::NoPlayer;
    // The name is compared with each position code's PositionName. An unmatched name leaves code 0
    // and is reported as NoPlayer without any write.
    int code = 0;
    for (int p = position::kPG; p <= position::kC; ++p)
        if (positionName == PositionName(p)) code = p;
    if (code == 0) return SwitchResult::NoPlayer;
    if (!WriteOrTell(game, kChangeFailed, [&](Database& db) {
            db.Execute("UPDATE Player SET PlayerPosition = ? WHERE Id = ?", {code, playerId});
        }))
        return SwitchResult::Failed;
    game.Ui.ShowMessage(std::string(name) + " has been switched to " + std::string(positionName) +
                        ".");
    return SwitchResult::Switched;
}
