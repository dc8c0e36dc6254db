/*
 * Reads recruits by joining Player and Recruit on the Id with one fixed column list, and maps each
 * result row to a RecruitListing by column position. ReadRecruits narrows the join to the coming
 * class, whose PlayerYear ends in "Recruit", adds the caller's condition and an optional order.
 * ReadRecruit fetches one recruit by Id without the year filter.
 */
#include "recruiting/RecruitListing.h"

#include "platform/Game.h"

namespace {
// Read indexes these columns by their place, so adding or moving one shifts every index after it.
// The text ends inside the WHERE clause, so callers append "AND ...".
constexpr const char* kColumns =
    "SELECT Player.Id, NBAFlag, InEligible, PlayerYear, Name, AbbrName, Height, HomeTown, "
    "HighSchool, PlayerPosition, Homesick, PlayWinner, Area, Region, ScoreGrade, ShootingGrade, "
    "OutsideShootGrade, PerrDefenseGrade, PostDefenseGrade, HandlingGrade, PassingGrade, "
    "ReboundGrade, AthleticGrade, PotentialGrade, PPG, APG, RPG, SPG, TOs, Recruit.GPA, Team1, "
    "Team2, Team3, Recruit.ScoutingReport, PosRank, Top50Rank FROM Player, Recruit "
    "WHERE Player.Id = Recruit.Id";

RecruitListing Read(const RowView& r) {
    RecruitListing x;
    x.Id = r[0].AsInt32();
    // Only a stored 1 counts as the flag; any other value reads as false.
    x.NBAFlag = r[1].AsInt32() == 1;
    x.InEligible = r[2].AsInt32();
    x.PlayerYear = r[3].AsText();
    x.Name = r[4].AsText();
    x.AbbrName = r[5].AsText();
    x.Height = r[6].AsText();
    x.HomeTown = r[7].AsText();
    x.HighSchool = r[8].AsText();
    x.PlayerPosition = r[9].AsInt32();
    x.Homesick = r[10].AsInt32();
    x.PlayWinner = r[11].AsInt32();
    x.Area = r[12].AsText();
    x.Region = r[13].AsText();
    // These pointers follow the select order of the ten grade columns, 14 to 23.
    std::string* grades[] = {&x.ScoreGrade,       &x.ShootingGrade,    &x.OutsideShootGrade,
                             &x.PerrDefenseGrade, &x.PostDefenseGrade, &x.HandlingGrade,
                             &x.PassingGrade,     &x.ReboundGrade,     &x.AthleticGrade,
                             &x.PotentialGrade};
    for (int i = 0; i < 10; ++i) *grades[i] = r[14 + i].AsText();
    x.PPG = r[24].AsDouble();
    x.APG = r[25].AsDouble();
    x.RPG = r[26].AsDouble();
    x.SPG = r[27].AsDouble();
    x.TOs = r[28].AsDouble();
    x.GPA = r[29].AsDouble();
    x.Team1 = r[30].AsText();
    x.Team2 = r[31].AsText();
    x.Team3 = r[32].AsText();
    x.ScoutingReport = r[33].AsText();
    x.PosRank = r[34].AsInt32();
    x.Top50Rank = r[35].AsInt32();
    return x;
}
}  // namespace

bool RecruitListing::JuniorCollege() const {
    // The match ignores case, and only the whole word "JCRecruit" counts.
    return EqualsNoCase(PlayerYear, "JCRecruit");
}

std::vector<RecruitListing> ReadRecruits(Game& game, const std::string& where, const Params& params,
                                         const std::string& orderBy) {
    std::vector<RecruitListing> out;
    // The caller's condition follows the class filter. ORDER BY is added only for a non-empty
    // orderBy, so otherwise the rows come in the database's order.
    std::string sql = std::string(kColumns) + " AND PlayerYear LIKE '%Recruit' AND " + where;
    if (!orderBy.empty()) sql += " ORDER BY " + orderBy;
    game.Db().ForEach(sql, params, [&](const RowView& r) { out.push_back(Read(r)); });
    return out;
}

std::optional<RecruitListing> ReadRecruit(Game& game, int id) {
    std::optional<RecruitListing> out;
    // The result stays empty when no row matches. If several rows match, each one overwrites the
    // last.
    game.Db().ForEach(std::string(kColumns) + " AND Player.Id = ?", {id},
                      [&](const RowView& r) { out = Read(r); });
    return out;
}
