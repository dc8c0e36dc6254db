/*
 * Runs an NBA draft over the flagged players and builds its results list. RankProspects reads up
 * to kMaxProspects flagged players, scores and orders them, and fetches statistics for the first
 * kProspectsWithStats. DraftOrder sets the club order. MakePicks hands the ranked prospects to
 * that order over two rounds and writes NBADraft, Alumni and the coach's count in one transaction.
 * DraftResultsList and PickText read the stored picks back for display, and each loop steps the
 * progress bar once per item.
 */
#include "team/NbaDraft.h"

#include <algorithm>

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

namespace {

// A recruit who has not joined a school still carries his region as his school.
bool IsRegion(const std::string& team) {
    // The comparison ignores case, so "east" also counts as a region.
    for (const char* region : {"West", "Midwest", "East", "South"})
        if (EqualsNoCase(team, region)) return true;
    return false;
}

std::string LastTwo(const std::string& text) {
    // Keeps the last two characters of the home town, e.g. "Austin, TX" gives "TX"; a text of two
    // characters or fewer is kept whole.
    return text.size() <= 2 ? text : text.substr(text.size() - 2);
}

}  // namespace

double DraftScore(double overall, int potential, int reach, bool fromHighSchool) {
    // Example: overall 70, potential 80 and reach 73 give a college player 45.5 + 28 - 2 = 71.5
    // and a high-school recruit 14 + 64 - 2 = 76.
    double score =
        fromHighSchool ? 0.2 * overall + 0.8 * potential : 0.65 * overall + 0.35 * potential;
    // A reach below 72 costs 5 points, 72 to 74 costs 2, and 75 or more costs nothing.
    if (reach < 72)
        score -= 5;
    else if (reach < 75)
        score -= 2;
    return score;
}

void SortProspects(std::vector<ProspectRecord>& prospects) {
    const std::size_t n = prospects.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < n; ++j)
            if (prospects[j].DraftScore > prospects[best].DraftScore) best = j;
        // Among equal scores the earliest index stays best, but a swap can carry an element past
        // its equals, so the order is not stable.
        std::swap(prospects[i], prospects[best]);
    }
}

std::vector<ProspectRecord> RankProspects(Game& game) {
    Database& db = game.Db();
    // The SQL limit keeps the 300 best by Overall. Draft score only reorders those, so a player
    // outside that cut is never considered, however high his potential.
    const Recordset flagged = db.Query(
        "SELECT Height, Name, Id, Team, HomeTown, Overall, Potential, Reach, PlayerPosition "
        "FROM Player WHERE NBAFlag = 1 ORDER BY Overall DESC, rowid LIMIT ?",
        {kMaxProspects});
    std::vector<ProspectRecord> prospects;
    for (const auto& row : flagged.Rows()) {
        ProspectRecord p;
        p.Height = row[0].AsText();
        p.Name = row[1].AsText();
        p.Id = row[2].AsInt32();
        const std::string team = row[3].AsText();
        p.FromHighSchool = IsRegion(team);
        // A recruit's school text becomes e.g. "High School(TX)"; a college player keeps his Team.
        p.School = p.FromHighSchool ? "High School(" + LastTwo(row[4].AsText()) + ")" : team;
        p.DraftScore =
            DraftScore(row[5].AsDouble(), row[6].AsInt32(), row[7].AsInt32(), p.FromHighSchool);
        p.Position = PositionName(row[8].AsInt32());
        prospects.push_back(std::move(p));
        StepProgress(game);
    }
    SortProspects(prospects);
    const std::size_t withStats =
        std::min(prospects.size(), static_cast<std::size_t>(kProspectsWithStats));
    // Statistics are looked up after sorting, so they go to the 60 best by draft score, which
    // covers all 58 picks; the rest keep averages of 0.
    for (std::size_t i = 0; i < withStats; ++i) {
        ProspectRecord& p = prospects[i];
        const Recordset line =
            db.Query(p.FromHighSchool ? "SELECT PPG, APG, RPG FROM Recruit WHERE Id = ?"
                                      : "SELECT PPG, APG, RPG FROM CareerPlayerStats WHERE Id = ?",
                     {p.Id});
        // A prospect with no statistics row keeps zeros.
        if (!line.Eof()) {
            p.PPG = line[0].AsDouble();
            p.APG = line[1].AsDouble();
            p.RPG = line[2].AsDouble();
        }
        StepProgress(game);
    }
    return prospects;
}

std::vector<std::string> DraftOrder(Game& game) {
    Database& db = game.Db();
    std::vector<std::string> order(kDraftClubs);
    // Example with a start of 28: the ids run 28, 29, 1, 2 and so on to 27, so each id from 1 to
    // 29 is read once. An id with no name leaves an empty string.
    int id = game.Rng.Int(kDraftClubs - 1, 1);
    for (std::string& club : order) {
        const Value name = db.Scalar("SELECT Team FROM NBASetup WHERE id = ?", {id});
        if (!name.IsNull()) club = name.AsText();
        id = id == kDraftClubs ? 1 : id + 1;
        StepProgress(game);
    }
    // The swaps run forward, so a club moved down one place can be swapped again with the next one
    // and may fall several places in one pass.
    for (std::size_t j = 0; j + 1 < order.size(); ++j) {
        if (game.Rng.Int(10, 1) > 5) std::swap(order[j], order[j + 1]);
        StepProgress(game);
    }
    return order;
}

int MakePicks(Game& game, const std::vector<ProspectRecord>& prospects,
              const std::vector<std::string>& order) {
    Database& db = game.Db();
    Transaction tx(db);
    // Rows with Pick 0 or less are kept; only the previous draft's picks are removed.
    db.Execute("DELETE FROM NBADraft WHERE Pick > 0");
    // Fewer than 58 prospects shorten the draft. The order needs kDraftClubs entries, as
    // DraftOrder returns.
    const int picks = std::min(kDraftPicks, static_cast<int>(prospects.size()));
    for (int pick = 1; pick <= picks; ++pick) {
        const ProspectRecord& p = prospects[pick - 1];
        // Pick 30 goes back to order[0], so round two repeats round one's order.
        const std::string& club = order[(pick - 1) % kDraftClubs];
        db.Execute(
            "INSERT INTO NBADraft (Pick, Height, Name, School, Team, Position, PPG, RPG, APG) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {pick, p.Height, p.Name, p.School, club, p.Position, p.PPG, p.RPG, p.APG});
        // Picks 1 to 29 count as the first round here. High-school picks get no Alumni row and
        // never raise the coach's count.
        if (pick <= kDraftClubs && !p.FromHighSchool) {
            db.Execute(
                "INSERT INTO Alumni (YearLeft, Name, Team, Position, PPG, RPG, APG, NBADraft) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {game.CurrentYear, p.Name, p.School, p.Position, p.PPG, p.RPG, p.APG,
                 "Taken with the No. " + std::to_string(pick) + " pick overall by " + club + "."});
            // The school is matched against the user's school without regard to case, and a match
            // credits the head coach with a first-round pick.
            if (EqualsNoCase(p.School, game.UserSchool))
                db.Execute("UPDATE HeadCoach SET FirstRound = FirstRound + 1 WHERE Team = ?",
                           {game.UserSchool});
        }
        StepProgress(game);
    }
    tx.Commit();
    return picks;
}

SharedList DraftResultsList(Game& game) {
    SharedList list;
    list.Kind = SharedListKind::NBADraft;
    list.Caption = std::to_string(game.CurrentYear) + " NBA Draft";
    list.Width = 10450;
    list.Height = 7920;
    list.Headers = {"", "Pick(OVR)", "Team", "Name", "Ht.", "Pos.", "School", "PPG", "RPG", "APG"};
    list.Widths = {0, 1200, 1700, 1800, 700, 600, 1900, 700, 700, 700};
    const Recordset picks = game.Db().Query(
        "SELECT Team, Name, Height, Position, School, PPG, RPG, APG FROM NBADraft "
        "WHERE Pick > 0 ORDER BY Pick");
    const auto oneDecimal = [](const Value& v) {
        return OneDecimal(v.AsDouble());
    };
    int n = 0;
    // The shown pick counts the rows read, which follow the stored Pick order.
    for (const auto& p : picks.Rows())
        list.Rows.push_back({"", PickText(++n), p[0].AsText(), p[1].AsText(), p[2].AsText(),
                             p[3].AsText(), p[4].AsText(), oneDecimal(p[5]), oneDecimal(p[6]),
                             oneDecimal(p[7])});
    return list;
}

std::string PickText(int pick) {
    // Example: pick 7 gives "7(7)", pick 30 gives "1(30)" and pick 58 gives "29(58)".
    const int inRound = pick > kDraftClubs ? pick - kDraftClubs : pick;
    return std::to_string(inRound) + "(" + std::to_string(pick) + ")";
}
