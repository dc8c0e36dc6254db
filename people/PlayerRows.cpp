#include "people/PlayerRows.h"

#include "platform/Game.h"

void SavePlayer(Game& game, const PlayerRecord& r) {
    game.Db().Execute(
        "INSERT INTO Player (Id, Name, AbbrName, HomeTown, HighSchool, Height, PlayerPosition, "
        "Team, AvoidInjury, Health, TimeInjured, Reach, NBAFlag, Homesick, PlayWinner, "
        "PlayerYear, Overall, Intelligence, Jumpshot, InScoring, Range, ThreePoint, FreeThrow, "
        "PerrDefense, PostDefense, DefReb, OffReb, ShotBlock, Steal, OffRebounding, "
        "DefRebounding, Handling, OffAware, DefAware, Passing, Jumping, Quickness, Endurance, "
        "Strength, Potential, GPA, ScoreGrade, ShootingGrade, OutsideShootGrade, "
        "PerrDefenseGrade, PostDefenseGrade, PassingGrade, HandlingGrade, ReboundGrade, "
        "PotentialGrade, AthleticGrade, ScoutOverall) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {r.Id,
         r.Name,
         r.AbbrName,
         r.HomeTown,
         r.HighSchool,
         r.Height,
         r.PlayerPosition,
         r.Team,
         r.AvoidInjury,
         r.Health,
         r.TimeInjured,
         r.Reach,
         r.NBAFlag,
         r.Homesick,
         r.PlayWinner,
         r.PlayerYear,
         r.Overall,
         r.Intelligence,
         r.Jumpshot,
         r.InScoring,
         r.Range,
         r.ThreePoint,
         r.FreeThrow,
         r.PerrDefense,
         r.PostDefense,
         r.DefReb,
         r.OffReb,
         r.ShotBlock,
         r.Steal,
         r.OffRebounding,
         r.DefRebounding,
         r.Handling,
         r.OffAware,
         r.DefAware,
         r.Passing,
         r.Jumping,
         r.Quickness,
         r.Endurance,
         r.Strength,
         r.Potential,
         r.GPA,
         r.ScoreGrade,
         r.ShootingGrade,
         r.OutsideShootGrade,
         r.PerrDefenseGrade,
         r.PostDefenseGrade,
         r.PassingGrade,
         r.HandlingGrade,
         r.ReboundGrade,
         r.PotentialGrade,
         r.AthleticGrade,
         r.ScoutOverall});
}

void AddPlayerStatsRow(Game& game, const PlayerRecord& r) {
    // Id is the table's key: an existing row is left exactly as it is.
    game.Db().Execute("INSERT OR IGNORE INTO PlayerStats (Id) VALUES (?)", {r.Id});
}

void SaveRecruit(Game& game, const RecruitRecord& r) {
    game.Db().Execute(
        "INSERT INTO Recruit (Id, Region, Area, RecruitType, ScoutingReport, Team1, Team2, "
        "Team3, PPG, APG, RPG, TOs, SPG, GPA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (Id) DO UPDATE SET Region = excluded.Region, Area = excluded.Area, "
        "RecruitType = excluded.RecruitType, ScoutingReport = excluded.ScoutingReport, "
        "Team1 = excluded.Team1, Team2 = excluded.Team2, Team3 = excluded.Team3, "
        "PPG = excluded.PPG, APG = excluded.APG, RPG = excluded.RPG, TOs = excluded.TOs, "
        "SPG = excluded.SPG, GPA = excluded.GPA",
        {r.Id, r.Region, r.Area, r.RecruitType, r.ScoutingReport, r.choices[1], r.choices[2],
         r.choices[3], r.PPG, r.APG, r.RPG, r.TOs, r.SPG, r.GPA});
}

void SaveScrubPlayer(Game& game, const PlayerRecord& r) {
    game.Db().Execute(
        "INSERT INTO ScrubPlayer (Id, Name, AbbrName, Height, PlayerPosition, Team, AvoidInjury, "
        "Health, TimeInjured, Reach, PlayerYear, Overall, Intelligence, Jumpshot, InScoring, "
        "Range, ThreePoint, FreeThrow, PerrDefense, PostDefense, DefReb, OffReb, ShotBlock, "
        "Steal, OffRebounding, DefRebounding, Handling, OffAware, DefAware, Passing, Jumping, "
        "Quickness, Endurance, Strength, Potential) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {r.Id,
         r.Name,
         r.AbbrName,
         r.Height,
         r.PlayerPosition,
         r.Team,
         r.AvoidInjury,
         r.Health,
         r.TimeInjured,
         r.Reach,
         r.PlayerYear,
         r.Overall,
         r.Intelligence,
         r.Jumpshot,
         r.InScoring,
         r.Range,
         r.ThreePoint,
         r.FreeThrow,
         r.PerrDefense,
         r.PostDefense,
         r.DefReb,
         r.OffReb,
         r.ShotBlock,
         r.Steal,
         r.OffRebounding,
         r.DefRebounding,
         r.Handling,
         r.OffAware,
         r.DefAware,
         r.Passing,
         r.Jumping,
         r.Quickness,
         r.Endurance,
         r.Strength,
         r.Potential});
}
