/*
 * Runs the between-season staff screens for assistant coaches, the head scout and the head trainer
 * from one description per kind. StaffInfo supplies the table, seat limit, messages and grid
 * columns, and LoadStaffList turns those columns into a SELECT and grid rows. Hire and Fire look
 * the person up under the player's school, ask Yes or No and move him by rewriting his Team
 * column. StaffExitRule then judges from loaded staff rows whether the window may close.
 * Membership is only that Team text: the school's name for staff, "Looking At " plus the name for
 * candidates, and "Looking At FA" for a fired man.
 */
#include "team/Staff.h"

#include <string>

#include "people/StaffGeneration.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "team/SavedChange.h"

namespace {
// Formats one record value for its grid column: a rating number as its letter through StaffLetter,
// a Number as integer text, and anything else as the stored text.
std::string Cell(const Value& value, StaffCell shown) {
    switch (shown) {
        case StaffCell::Letter:
            return StaffLetter(value.AsInt32());
        case StaffCell::Number:
            return std::to_string(value.AsInt());
        default:
            return value.AsText();
    }
}

// Counts a kind's members of `team`, or with `candidates` its candidates, whose Team reads
// "Looking At " followed by the school's name.
long long Count(Game& game, const char* table, std::string_view team, bool candidates) {
    const std::string sql = std::string("SELECT count(*) FROM ") + table +
                            (candidates ? " WHERE Team = 'Looking At ' || ?" : " WHERE Team = ?");
    return game.Db().Scalar(sql, {team}).AsInt();
}

// What a refused staff change tells the player, before the reason.
constexpr const char* kChangeFailed = "The staff change could not be saved: ";
}  // namespace

// The three descriptions are built once, on first use, and returned by reference; any kind but
// Scout and Trainer gets the coach's.
const StaffKindInfo& StaffInfo(StaffKind kind) {
    constexpr StaffCell T = StaffCell::Text, L = StaffCell::Letter, N = StaffCell::Number;
    // Column order is the SELECT order. Id and Name must stay at 0 and 1 for every kind, and for
    // coaches Offense, Defense and Recruiting must stay at 12, 13 and 14, where LoadStaffList
    // reads the role points. Width 0 keeps the Id column out of sight.
    static const StaffKindInfo coach = {
        "Coach",
        kAssistantCoaches,
        " Coaching Staff",
        "coach",
        "You already have three coaches. You need to fire one before hiring another.",
        "You have no coaches interested in your team to replace this coach.",
        "You can't leave until you have three assistant coaches.",
        {{"", 0, "Id", N},
         {"Name", 1700, "Name", T},
         {"Salary", 600, "Salary", T},
         {"PGs", 500, "PGDev", L},
         {"SGs", 500, "SGDev", L},
         {"SFs", 500, "SFDev", L},
         {"PFs", 500, "PFDev", L},
         {"Cs", 500, "CDev", L},
         {"Off", 550, "OffCoach", L},
         {"Def", 550, "DefCoach", L},
         {"Ability", 800, "RecruitAbility", L},
         {"Region", 1200, "RecruitRegion", T},
         {"Offense", 800, "OffPoints", N},
         {"Defense", 800, "DefPoints", N},
         {"Recruiting", 1000, "RecPoints", N}}};
    static const StaffKindInfo scout = {
        "Scout",
        1,
        " Head Scout",
        "Scout",
        "You already have a head Scout. You need to fire him before hiring another.",
        "You have no Scouts interested in your team to replace this Scout.",
        "You can't leave until you select a head scout.",
        {{"", 0, "Id", N},
         {"Name", 1700, "Name", T},
         {"Salary", 600, "Salary", T},
         {"Scoring", 1000, "Scoring", L},
         {"Defending", 1000, "Defending", L},
         {"Rebounding", 1200, "Rebounding", L},
         {"Handling", 1000, "Handling", L},
         {"Judges Potential", 1730, "Potential", L},
         {"Espionage", 1020, "Espionage", L}}};
    static const StaffKindInfo trainer = {
        "Trainer",
        1,
        " Head Trainer",
        "Trainer",
        "You already have a head Trainer. You need to fire him before hiring another.",
        "You have no Trainers interested in your team to replace your current one.",
        "You can't leave until you hire a trainer.",
        {{"", 0, "Id", N},
         {"Name", 1700, "Name", T},
         {"Salary", 600, "Salary", T},
         {"Ability", 1000, "Ability", L}}};
    switch (kind) {
        case StaffKind::Scout:
            return scout;
        case StaffKind::Trainer:
            return trainer;
        default:
            return coach;
    }
}

// Reads the chosen list in rowid order. Each row carries the text of every column, with the Id as
// cell 0, plus the Id and Name read separately.
std::vector<StaffRow> LoadStaffList(Game& game, StaffKind kind, StaffList list,
                                    std::string_view school) {
    const std::vector<StaffColumn>& columns = StaffInfo(kind).columns;
    std::string sql = "SELECT ";
    // Selects exactly the kind's source columns in order, so record index c is grid column c.
    for (size_t c = 0; c < columns.size(); ++c)
        sql += (c ? ", " : "") + std::string(columns[c].source);
    sql += std::string(" FROM ") + StaffInfo(kind).table;
    sql += list == StaffList::Candidates ? " WHERE Team = 'Looking At ' || ?" : " WHERE Team = ?";
    sql += " ORDER BY rowid";
    const bool coach = kind == StaffKind::Coach;
    std::vector<StaffRow> rows;
    game.Db().ForEach(sql, {school}, [&](const RowView& record) {
        StaffRow row;
        row.Id = record[0].AsInt32();
        row.Name = record[1].AsText();
        for (size_t c = 0; c < columns.size(); ++c)
            row.cells.push_back(Cell(record[static_cast<int>(c)], columns[c].cell));
        if (coach) {  // the three role columns close the assistants' grid
            row.OffPoints = record[12].AsInt32();
            row.DefPoints = record[13].AsInt32();
            row.RecPoints = record[14].AsInt32();
        }
        rows.push_back(std::move(row));
    });
    return rows;
}

HireResult Hire(Game& game, StaffKind kind, int id) {
    const StaffKindInfo& info = StaffInfo(kind);
    if (id == 0) {
        game.Ui.ShowMessage(std::string("Please select the ") + info.person +
                            " you wish to hire from the list of candidates.");
        return HireResult::NoneChosen;
    }
    const std::string table = info.table;
    const Recordset candidate =
        game.Db().Query("SELECT Name FROM " + table + " WHERE Id = ? AND Team = 'Looking At ' || ?",
                        {id, game.UserSchool});
    if (candidate.Eof()) return HireResult::NotListed;
    const bool yes = game.Ui.AskYesNo(std::string("Do you wish to hire ") + info.person + " " +
                                      candidate[0].AsText() + "?");
    // Checked after the question, so a full staff shows the full message whether the player said
    // Yes or No. A coach post is full at three members, the others at one.
    const bool full = Count(game, info.table, game.UserSchool, false) >= info.limit;
    if (yes && !full) {
        // An assistant starts as a recruiter; his candidate row's roles stay as they are.
        const std::string sql = kind == StaffKind::Coach
                                    ? "UPDATE Coach SET Team = ?, RecPoints = 2 WHERE Id = ?"
                                    : "UPDATE " + table + " SET Team = ? WHERE Id = ?";
        // A refused write ends as Failed, with nothing reported as hired; the telling is left to
        // WriteOrTell.
        if (!WriteOrTell(game, kChangeFailed, [&](Database& db) {
                db.Execute(sql, {game.UserSchool, id});
            }))
            return HireResult::Failed;
        return HireResult::Hired;
    }
    if (full) {
        game.Ui.ShowMessage(info.fullMessage);
        return HireResult::StaffFull;
    }
    return HireResult::Declined;
}

FireResult Fire(Game& game, StaffKind kind, int id) {
    const StaffKindInfo& info = StaffInfo(kind);
    const std::string table = info.table;
    const Recordset member = game.Db().Query(
        "SELECT Name FROM " + table + " WHERE Id = ? AND Team = ?", {id, game.UserSchool});
    if (member.Eof()) return FireResult::NotOnStaff;
    const bool yes = game.Ui.AskYesNo(std::string("Do you wish to fire ") + info.person + " " +
                                      member[0].AsText() + "?");
    // A fired man does not come back as a candidate, and firing makes no new one: the
    // post must still be fillable from the men who are left and those listed.
    const long long left = Count(game, info.table, game.UserSchool, false) - 1;
    const long long candidates = Count(game, info.table, game.UserSchool, true);
    const bool fillable = left + candidates >= info.limit;
    if (yes && fillable) {
        // A fired assistant's role points go back to zero as he leaves.
        const std::string sql =
            kind == StaffKind::Coach
                ? "UPDATE Coach SET Team = 'Looking At FA', OffPoints = 0, DefPoints = 0, "
                  "RecPoints = 0 WHERE Id = ?"
                : "UPDATE " + table + " SET Team = 'Looking At FA' WHERE Id = ?";
        if (!WriteOrTell(game, kChangeFailed, [&](Database& db) { db.Execute(sql, {id}); }))
            return FireResult::Failed;
        return FireResult::Fired;
    }
    // Like the full check in Hire, this comes after the question, so an unfillable post shows its
    // message even after a No.
    if (!fillable) {
        game.Ui.ShowMessage(info.noneInterested);
        return FireResult::NoneInterested;
    }
    return FireResult::Declined;
}

// Judges only the rows given, not the database.
StaffExit StaffExitRule(StaffKind kind, bool hireLayout, const std::vector<StaffRow>& staff) {
    const int limit = StaffInfo(kind).limit;
    const bool shortStaffed = static_cast<int>(staff.size()) < limit;
    // For the scout and the trainer, a short staff is refused in either layout; otherwise the
    // window closes.
    if (kind != StaffKind::Coach) return shortStaffed ? StaffExit::Short : StaffExit::Close;
    // The assistants' view layout lets a short staff go: the player may only look.
    if (shortStaffed) return hireLayout ? StaffExit::Short : StaffExit::Close;
    // The role points of all members must add up to exactly 1 offense, 1 defense and 4 recruiting.
    // Example: three fresh hires at RecPoints 2 each sum to 0, 0 and 6 and are refused, while
    // roles 1/0/1, 0/1/1 and 0/0/2 sum to 1, 1 and 4 and pass. A staff of more than three is not
    // short and is judged the same way.
    int offense = 0, defense = 0, recruiting = 0;
    for (const StaffRow& row : staff) {
        offense += row.OffPoints;
        defense += row.DefPoints;
        recruiting += row.RecPoints;
    }
    if (offense != 1 || defense != 1 || recruiting != 4) return StaffExit::BadRoles;
    return StaffExit::Close;
}

// Short takes the kind's own text, BadRoles takes the single roles message, and Close gives an
// empty string.
std::string StaffExitMessage(StaffKind kind, StaffExit exit) {
    switch (exit) {
        case StaffExit::Short:
            return StaffInfo(kind).exitMessage;
        case StaffExit::BadRoles:
            return kRolesExitMessage;
        default:
            return {};
    }
}
