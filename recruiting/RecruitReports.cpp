#include "recruiting/RecruitReports.h"

#include <string>
#include <vector>

#include "people/PlayerRecord.h"
#include "people/RecruitGeneration.h"
#include "people/ScoutingReport.h"
#include "platform/Game.h"
#include "platform/ui/Progress.h"

namespace {
// The week of the last update of the season.
constexpr int kLastReportWeek = 8;

// What the stat line and the report are drawn from, read from the recruit's Player row.
PlayerRecord ScoutedRatings(const RowView& r) {
    PlayerRecord p;
    int c = 0;
    p.Id = static_cast<std::int16_t>(r[c++].AsInt());
    p.Name = r[c++].AsText();
    auto next = [&] { return static_cast<std::int16_t>(r[c++].AsInt()); };
    p.PlayerPosition = next();
    p.Intelligence = next();
    p.Jumpshot = next();
    p.InScoring = next();
    p.ThreePoint = next();
    p.PerrDefense = next();
    p.PostDefense = next();
    p.DefReb = next();
    p.OffReb = next();
    p.DefRebounding = next();
    p.OffRebounding = next();
    p.Steal = next();
    p.OffAware = next();
    p.Handling = next();
    p.Passing = next();
    for (std::string* grade :
         {&p.ShootingGrade, &p.ScoreGrade, &p.OutsideShootGrade, &p.PerrDefenseGrade,
          &p.PostDefenseGrade, &p.PassingGrade, &p.HandlingGrade, &p.ReboundGrade, &p.AthleticGrade,
          &p.PotentialGrade})
        *grade = r[c++].AsText();
    return p;
}
}  // namespace

void RefreshRecruitReports(Game& game, int reportNumber) {
    Database& db = game.Db();
    // Junior-college recruits ("JCRecruit") keep the report they came with.
    std::vector<PlayerRecord> recruits;
    db.ForEach(
        "SELECT Id, Name, PlayerPosition, Intelligence, Jumpshot, InScoring, ThreePoint, "
        "PerrDefense, PostDefense, DefReb, OffReb, DefRebounding, OffRebounding, Steal, "
        "OffAware, Handling, Passing, ShootingGrade, ScoreGrade, OutsideShootGrade, "
        "PerrDefenseGrade, PostDefenseGrade, PassingGrade, HandlingGrade, ReboundGrade, "
        "AthleticGrade, PotentialGrade FROM Player WHERE PlayerYear = 'Recruit' ORDER BY rowid",
        {}, [&](const RowView& r) { recruits.push_back(ScoutedRatings(r)); });

    Transaction tx(db);
    for (const PlayerRecord& record : recruits) {
        RecruitRecord line;
        SetRecruitStatLine(game, record, line);
        // Some of the report's sentences begin with a blank of their own; the
        // paragraphs are joined by exactly one.
        std::string paragraph = WriteScoutingReport(game, record, reportNumber);
        const auto start = paragraph.find_first_not_of(' ');
        paragraph.erase(0, start == std::string::npos ? paragraph.size() : start);
        // The new high-school GPA of the line is not news: the stored one stays.
        db.Execute(
            "UPDATE Recruit SET PPG = ?, APG = ?, RPG = ?, SPG = ?, TOs = ?, ScoutingReport = "
            "CASE WHEN ? = '' THEN ScoutingReport "
            "WHEN IFNULL(ScoutingReport, '') = '' THEN ? ELSE ScoutingReport || ' ' || ? END "
            "WHERE Id = ?",
            {line.PPG, line.APG, line.RPG, line.SPG, line.TOs, paragraph, paragraph, paragraph,
             record.Id});
        StepProgress(game);
    }
    tx.Commit();
}

void RefreshRecruitReports(Game& game) {
    RefreshRecruitReports(game, game.CurrentWeek < kLastReportWeek ? 2 : 3);
}
