#include "recruiting/RecruitListing.h"

#include "platform/Game.h"

namespace {
constexpr const char* kColumns =
    "SELECT Player.Id, NBAFlag, InEligible, PlayerYear, Name, AbbrName, Height, HomeTown, "
    "HighSchool, PlayerPosition, Homesick, PlayWinner, Area, Region, ScoreGrade, ShootingGrade, "
    "OutsideShootGrade, PerrDefenseGrade, PostDefenseGrade, HandlingGrade, PassingGrade, "
    "ReboundGrade, AthleticGrade, PotentialGrade, PPG, APG, RPG, SPG, TOs, Recruit.GPA, Team1, "
    "Team2, Team3, Recruit.ScoutingReport, PosRank, Top50Rank FROM Player, Recruit "
    "WHERE Player.Id = Recruit.Id";

std::string Text(const Value& v) {
    return v.IsNull() ? std::string() : v.AsText();
}
int Int(const Value& v) {
    return v.IsNull() ? 0 : v.AsInt32();
}
double Real(const Value& v) {
    return v.IsNull() ? 0.0 : v.AsDouble();
}

RecruitListing Read(const RowView& r) {
    RecruitListing x;
    x.Id = Int(r[0]);
    x.NBAFlag = Int(r[1]) == 1;
    x.InEligible = Int(r[2]);
    x.PlayerYear = Text(r[3]);
    x.Name = Text(r[4]);
    x.AbbrName = Text(r[5]);
    x.Height = Text(r[6]);
    x.HomeTown = Text(r[7]);
    x.HighSchool = Text(r[8]);
    x.PlayerPosition = Int(r[9]);
    x.Homesick = Int(r[10]);
    x.PlayWinner = Int(r[11]);
    x.Area = Text(r[12]);
    x.Region = Text(r[13]);
    std::string* grades[] = {&x.ScoreGrade,       &x.ShootingGrade,    &x.OutsideShootGrade,
                             &x.PerrDefenseGrade, &x.PostDefenseGrade, &x.HandlingGrade,
                             &x.PassingGrade,     &x.ReboundGrade,     &x.AthleticGrade,
                             &x.PotentialGrade};
    for (int i = 0; i < 10; ++i) *grades[i] = Text(r[14 + i]);
    x.PPG = Real(r[24]);
    x.APG = Real(r[25]);
    x.RPG = Real(r[26]);
    x.SPG = Real(r[27]);
    x.TOs = Real(r[28]);
    x.GPA = Real(r[29]);
    x.Team1 = Text(r[30]);
    x.Team2 = Text(r[31]);
    x.Team3 = Text(r[32]);
    x.ScoutingReport = Text(r[33]);
    x.PosRank = Int(r[34]);
    x.Top50Rank = Int(r[35]);
    return x;
}
}  // namespace

bool RecruitListing::JuniorCollege() const {
    return EqualsNoCase(PlayerYear, "JCRecruit");
}

std::vector<RecruitListing> ReadRecruits(Game& game, const std::string& where, const Params& params,
                                         const std::string& orderBy) {
    std::vector<RecruitListing> out;
    std::string sql = std::string(kColumns) + " AND PlayerYear LIKE '%Recruit' AND " + where;
    if (!orderBy.empty()) sql += " ORDER BY " + orderBy;
    game.Db().ForEach(sql, params, [&](const RowView& r) { out.push_back(Read(r)); });
    return out;
}

std::optional<RecruitListing> ReadRecruit(Game& game, int id) {
    std::optional<RecruitListing> out;
    game.Db().ForEach(std::string(kColumns) + " AND Player.Id = ?", {id},
                      [&](const RowView& r) { out = Read(r); });
    return out;
}
