/*
 * Lists the schools that would hire the player's coach and moves him to one of them.
 * LoadCoachOptions builds offers from the coach's rating, his school's prestige and the season's
 * coach ranking, with a low-prestige fallback for a fired coach nobody wants. SendResume reloads
 * those offers, checks the window JobChangeOpen reports, asks the player, and then rewrites
 * HeadCoach and Team ownership in one transaction before switching the game's school, conference
 * and schedule table. The JobChanged mark it writes is what JobChangeTaken reads.
 */
#include "team/JobChange.h"

#include <algorithm>

#include "league/PrestigeBands.h"
#include "league/Schema.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "team/CoachReview.h"

namespace {

// A school hires a coach only when he stands above it and it is not more than ten
// points of prestige above his own school.
constexpr int kPrestigeReach = 11;
constexpr int kTopCoaches = 10;
constexpr int kFiredFallbackSchools = 3;
// The fallback offers come with the "Low" band's words.
constexpr double kFallbackPrestige = 35;

std::string WinShare(int wins, int games) {
    // 20 wins in 32 games gives 0.625, shown as ".625"; with no game played the cell stays empty
    // instead of dividing by zero.
    return games > 0 ? FormatNumber(static_cast<double>(wins) / games, ".000") : "";
}

CoachOffer Offer(const std::string& school, int wins, int games, double prestige) {
    const PrestigeBand& band = FindPrestigeBand(prestige);
    return {school, WinShare(wins, games), std::string(band.word), std::string(band.expectations),
            band.code};
}

}  // namespace

std::vector<CoachOffer> LoadCoachOptions(Game& game) {
    Database& db = game.Db();
    const Value rating = db.Scalar(
        "SELECT Rating FROM HeadCoach WHERE Team = ? ORDER BY rowid LIMIT 1", {game.UserSchool});
    const Value prestige =
        db.Scalar("SELECT Prestige FROM Team WHERE SchoolName = ?", {game.UserSchool});
    // A missing rating or prestige is taken as 0; otherwise each is rounded half to even before it
    // bounds the query.
    const auto r = rating.IsNull() ? 0 : RoundHalfEven(rating.AsDouble());
    const auto p = prestige.IsNull() ? 0 : RoundHalfEven(prestige.AsDouble());

    std::vector<CoachOffer> offers;
    // Rating 60 and own prestige 45 keep schools below both 60 and 56, so prestige 55 at most. The
    // joins also drop any school without a TeamStats or Ranking row.
    const Recordset schools = db.Query(
        "SELECT t.SchoolName, t.OverallWins, t.OverallGames, t.Prestige, k.CoachRank "
        "FROM Team t JOIN TeamStats s ON s.SchoolName = t.SchoolName "
        "JOIN Ranking k ON k.SchoolName = t.SchoolName "
        "WHERE t.Prestige < ? AND t.Prestige < ? AND t.SchoolName <> ? "
        "ORDER BY t.Prestige DESC, t.rowid",
        {static_cast<double>(r), static_cast<double>(p + kPrestigeReach), game.UserSchool});
    for (const auto& s : schools.Rows()) {
        const int coachRank = s[4].AsInt32();
        // A rank of 0 or above 10 is kept; only ranks 1 to 10 are skipped.
        if (coachRank >= 1 && coachRank <= kTopCoaches) continue;
        offers.push_back(Offer(s[0].AsText(), s[1].AsInt32(), s[2].AsInt32(), s[3].AsDouble()));
    }

    if (offers.empty() && IsFired(game.UserSchool)) {
        const std::string firedFrom = SchoolBeforeFiring(game.UserSchool);
        // Prestige ties are broken by table order, and every fallback offer shows the band for
        // prestige 35, whatever the school's real prestige.
        const Recordset lowest = db.Query(
            "SELECT SchoolName, OverallWins, OverallGames FROM Team WHERE SchoolName <> ? "
            "ORDER BY Prestige, rowid LIMIT ?",
            {firedFrom, kFiredFallbackSchools});
        for (const auto& s : lowest.Rows())
            offers.push_back(
                Offer(s[0].AsText(), s[1].AsInt32(), s[2].AsInt32(), kFallbackPrestige));
    }
    return offers;
}

std::string_view JobOffersHeading(const std::vector<CoachOffer>& offers) {
    if (offers.empty()) return "No school has asked about hiring you this off-season.";
    return "These teams have expressed an interest in hiring you:";
}

bool JobChangeTaken(Game& game) {
    Database& db = game.Db();
    // A career saved before the mark existed is refreshed before the load's upgrade adds it.
    if (!db.HasColumn("HeadCoach", "JobChanged")) return false;
    // Any nonzero JobChanged on the coach's first row counts as taken.
    return db.Scalar("SELECT JobChanged FROM HeadCoach WHERE Team = ? ORDER BY rowid LIMIT 1",
                     {game.UserSchool})
               .AsInt() != 0;
}

bool JobChangeOpen(Game& game) {
    return game.CurrentStage == stage::kNBADraft && !JobChangeTaken(game);
}

JobChangeResult SendResume(Game& game, std::string_view school) {
    if (!JobChangeOpen(game)) {
        game.Ui.ShowMessage(
            "You can change jobs only once each off-season, after the NBA Draft and before the "
            "off-season begins.");
        return JobChangeResult::Closed;
    }
    // Offers are rebuilt here, so only a school that qualifies now can be chosen; the name is
    // matched without regard to case.
    const std::vector<CoachOffer> offers = LoadCoachOptions(game);
    const auto offer = std::find_if(offers.begin(), offers.end(), [&](const CoachOffer& o) {
        return EqualsNoCase(o.School, school);
    });
    if (offer == offers.end()) return JobChangeResult::NotListed;
    if (!game.Ui.AskYesNo("Are you sure you wish to switch jobs and join " + offer->School + "?"))
        return JobChangeResult::Declined;

    Database& db = game.Db();
    // Everything the move needs is looked up before anything is written.
    const Value conference =
        db.Scalar("SELECT Conference FROM Team WHERE SchoolName = ?", {offer->School});
    const Value league =
        conference.IsNull() ? Value()
                            : db.Scalar("SELECT Id FROM League WHERE Conference = ?", {conference});
    const int leagueId = league.IsNull() ? 0 : league.AsInt32();
    // A school whose conference or league row is missing gives id 0 and fails here, before the
    // transaction opens, so nothing is written.
    if (leagueId < 1 || leagueId > kLeagueCount) {
        game.Ui.ShowMessage("The job at " + offer->School +
                            " could not be taken: its league has no schedule. Nothing has been "
                            "changed.");
        return JobChangeResult::Failed;
    }

    Transaction tx(db);
    // A fired coach's school keeps its owner; any other old school passes to the computer.
    if (!IsFired(game.UserSchool))
        db.Execute("UPDATE Team SET Owner = 'Computer' WHERE SchoolName = ?", {game.UserSchool});
    // The WHERE still matches the old school, so game.UserSchool changes only after the commit.
    // JobChanged = 1 makes JobChangeOpen false until the mark is cleared.
    db.Execute(
        "UPDATE HeadCoach SET Team = ?, PrestigeChange = max(PrestigeChange, 0), "
        "Rating = max(Rating, 0), Strikes = 0, Expectations = ?, JobChanged = 1 WHERE Team = ?",
        {offer->School, offer->Code, game.UserSchool});
    db.Execute("UPDATE Team SET Owner = 'Human' WHERE SchoolName = ?", {offer->School});
    tx.Commit();

    // In-memory state follows the database only after the commit; the schedule table comes from
    // the league id checked above.
    game.UserSchool = offer->School;
    game.UserConference = conference.AsText();
    game.UserScheduleTable = LeagueScheduleTable(leagueId);
    game.Notices.InboxChanged();
    game.Ui.ShowMessage("Congratulations, you are the new head coach of " + game.UserSchool);
    game.Notices.SetMenuEnabled("mnuProgressJobs", false);
    return JobChangeResult::Changed;
}
