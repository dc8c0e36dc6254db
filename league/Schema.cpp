/*
 * Describes every table of the career database as an ordered list of columns and indexes, and
 * turns that description into SQL. BuildTables builds the list once, and SchemaTables shares it.
 * CreateSchema writes the whole schema into an empty database in one transaction, each table
 * followed by its indexes. CompareWithSchema checks an existing database against the same list
 * position by position, so the column order of every builder below is part of the file format.
 * Table and column lookups ignore case, in line with the NOCASE collation given to every text
 * column.
 */
#include "league/Schema.h"

#include <stdexcept>

#include "platform/db/Database.h"

namespace {

// Column builders. Whole numbers and reals default to 0; text is NULL unless a
// default is given, so "no value" stays distinguishable from an empty text.
ColumnDef I(std::string name) {
    // Each builder fills a ColumnDef as name, type and default SQL, then optional not-null and
    // primary-key flags. The default is raw SQL, so "0" becomes DEFAULT 0.
    return {std::move(name), ColType::Integer, "0"};
}
ColumnDef R(std::string name) {
    return {std::move(name), ColType::Real, "0"};
}
ColumnDef T(std::string name) {
    // An empty default means ColumnDefinitionSql writes no DEFAULT clause at all.
    return {std::move(name), ColType::Text, ""};
}
ColumnDef T(std::string name, std::string_view dflt) {
    // The text is wrapped in single quotes to form a SQL literal: T("Division", "None") yields
    // DEFAULT 'None'.
    return {std::move(name), ColType::Text, "'" + std::string(dflt) + "'"};
}
// A flag that is never empty.
ColumnDef Flag(std::string name) {
    // Not-null with default 0 means an insert that leaves the flag out stores 0: INTEGER NOT NULL
    // DEFAULT 0.
    return {std::move(name), ColType::Integer, "0", true};
}
// A whole-number key: written by the code, or numbered by the engine when left out.
ColumnDef IdKey(std::string name) {
    // In ColumnDefinitionSql the primary-key flag wins over not-null, so this becomes INTEGER
    // PRIMARY KEY with no default.
    return {std::move(name), ColType::Integer, "", true, true};
}
ColumnDef TextKey(std::string name) {
    // A text key becomes TEXT PRIMARY KEY COLLATE NOCASE, so two school names that differ only in
    // letter case count as the same key.
    return {std::move(name), ColType::Text, "", true, true};
}
// A whole-number column with no default (read and written by position).
ColumnDef Bare(std::string name) {
    // With no default, leaving such a column out of an insert stores NULL rather than 0.
    return {std::move(name), ColType::Integer, ""};
}

using Cols = std::vector<ColumnDef>;

// The appended columns keep their order, and that order is the stored position.
void Append(Cols& to, const Cols& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Ints, Reals and Texts turn a name list into consecutive columns of one type, in the list's
// order.
Cols Ints(std::initializer_list<const char*> names) {
    Cols c;
    for (auto n : names) c.push_back(I(n));
    return c;
}
Cols Reals(std::initializer_list<const char*> names) {
    Cols c;
    for (auto n : names) c.push_back(R(n));
    return c;
}
Cols Texts(std::initializer_list<const char*> names) {
    Cols c;
    for (auto n : names) c.push_back(T(n));
    return c;
}

// The school columns shared by TeamSetup, LowLeagueSetup and Team.
Cols SchoolSetupColumns(bool withPrestige) {
    // With withPrestige, an integer Prestige goes before SchedGroup. Team passes false and adds a
    // real Prestige later, so Team's layout differs from the two setup tables from the eleventh
    // column on.
    Cols c = {TextKey("SchoolName"), T("State"),           T("Location"),      T("Area"),
              I("Population"),       T("Colors"),          I("ArenaCapacity"), T("Conference"),
              T("Region"),           T("Division", "None")};
    if (withPrestige) c.push_back(I("Prestige"));
    c.push_back(T("SchedGroup"));
    return c;
}

Cols DepthChart() {
    // Sixteen integer columns: the five positions PG to C three times over, then Inactive. Team
    // and ScrubTeam both append this same list.
    return Ints({"PG1", "SG1", "SF1", "PF1", "C1", "PG2", "SG2", "SF2", "PF2", "C2", "PG3", "SG3",
                 "SF3", "PF3", "C3", "Inactive"});
}

// Tactics default to playable values: the engine cannot play a school without them.
Cols Tactics() {
    // These are text defaults: a school row inserted without tactics reads Normal, Normal, Man,
    // None.
    return {T("Tempo", "Normal"), T("OffenseType", "Normal"), T("Defense", "Man"),
            T("Press", "None")};
}

// The twenty-one skill ratings from Jumpshot to Strength, in the stored order.
Cols SkillRatings() {
    // Player and ScrubPlayer both take this list, so the ratings keep the same order relative to
    // each other in both tables.
    return Ints({"Jumpshot",    "InScoring",     "Range",         "ThreePoint", "FreeThrow",
                 "PerrDefense", "PostDefense",   "DefReb",        "OffReb",     "ShotBlock",
                 "Steal",       "OffRebounding", "DefRebounding", "Handling",   "OffAware",
                 "DefAware",    "Passing",       "Jumping",       "Quickness",  "Endurance",
                 "Strength"});
}

// The first eighteen columns of PlayerStats and CareerPlayerStats, copied by position.
Cols PlayerStatColumns() {
    // Id plus seventeen counts make the eighteen positional columns; ten averages and percentages
    // and AwardScore follow as reals. Both stat tables call this one builder, so their layouts
    // stay identical.
    Cols c = {IdKey("Id")};
    Append(c, Ints({"DefRebounds", "ShotBlocks", "Steals", "Fouls", "Assists", "OffRebounds",
                    "Shots", "ShotsMade", "Threes", "ThreesMade", "Turnovers", "Points",
                    "PlusMinus", "FTMade", "FreeThrows", "Games", "Minutes"}));
    Append(c, Reals({"APG", "PPG", "RPG", "SPG", "TOPG", "MPG", "BPG", "FGPercent", "ThreePercent",
                     "FTPercent", "AwardScore"}));
    return c;
}

Cols ScheduleColumns(bool withConferences) {
    // A league table gets 14 columns. With withConferences, HomeConf follows HomeTeam and AwayConf
    // follows AwayTeam, giving NonConfSchedule 16. HomeScore and AwayScore default to 0, the
    // unplayed state the inserters rely on when they leave the scores out.
    Cols c = {I("Week"), T("GameDay"), I("GameNo"), T("HomeTeam")};
    if (withConferences) c.push_back(T("HomeConf"));
    c.push_back(T("AwayTeam"));
    if (withConferences) c.push_back(T("AwayConf"));
    c.push_back(T("GameType"));
    c.push_back(I("HomeScore"));
    c.push_back(I("AwayScore"));
    Append(c, Texts({"HomePoints", "HomeRebounds", "AwayPoints", "AwayRebounds", "BoxScore",
                     "GameLog"}));
    return c;
}

std::vector<IndexDef> ScheduleIndexes() {
    // Both indexes are non-unique. The names Day and GameNo repeat across the schedule tables;
    // StoredIndexName prefixes the table name because index names share one namespace in the
    // database.
    return {{"Day", {"Week", "GameDay"}, false}, {"GameNo", {"GameNo"}, false}};
}

// The record books: fifteen season categories, ten of them with a career record
// directly after the season record. The column order is part of the format.
Cols RecordColumns() {
    // The lambda adds four columns per stem and kind: a real value, then Player, Team and Year
    // texts, e.g. PPGSeason, PPGSeasonPlayer, PPGSeasonTeam, PPGSeasonYear. Five season-only stems
    // give 20 columns and ten stems with both kinds give 80, so with ID and Type the table has
    // 102.
    Cols c = {IdKey("ID"), T("Type")};
    auto group = [&c](const std::string& stem, const std::string& kind) {
        c.push_back(R(stem + kind));
        c.push_back(T(stem + kind + "Player"));
        c.push_back(T(stem + kind + "Team"));
        c.push_back(T(stem + kind + "Year"));
    };
    for (const char* stem : {"PPG", "APG", "RPG", "SPG", "BPG"}) group(stem, "Season");
    for (const char* stem : {"ThreePercent", "Points", "Assists", "Steals", "Rebounds",
                             "ShotBlocks", "ThreesMade", "FGMade", "FGPercent", "FTPercent"}) {
        group(stem, "Season");
        group(stem, "Career");
    }
    return c;
}

std::vector<TableDef> BuildTables() {
    // Tables are created in the order of the add calls. The template flag is true only for the
    // eleven tables of the first block.
    std::vector<TableDef> t;
    auto add = [&t](std::string name, bool isTemplate, Cols cols,
                    std::vector<IndexDef> indexes = {}) {
        t.push_back({std::move(name), isTemplate, std::move(cols), std::move(indexes)});
    };

    // --- Settings and template tables -------------------------------------------------
    add("Config", true,
        {I("IdConfig"), I("NextId"), I("NumRecruits"), I("NumPlayers"), T("Stage"), I("CurrWeek"),
         T("CurrDay"), I("CurrYear"), I("MaxGameNo"), I("SimSpeed"), I("PlayByPlay"),
         I("Autosave")});
    // LeagueSetup and League have the same six columns in the same order.
    add("LeagueSetup", true,
        {IdKey("Id"), T("Conference"), T("SchedType"), I("Challenge"), I("Week"), T("Day")});
    add("TeamSetup", true, SchoolSetupColumns(true));
    add("LowLeagueSetup", true, SchoolSetupColumns(true));
    add("ScrubTeamSetup", true, {TextKey("SchoolName"), T("Conference")});
    add("NBASetup", true, {IdKey("id"), T("Team")});
    // Id is already the integer primary key; a unique index is created on it as well, stored as
    // FName_Id (and LName_Id below).
    add("FName", true, {IdKey("Id"), T("FirstName")}, {{"Id", {"Id"}, true}});
    add("LName", true, {IdKey("Id"), T("LastName")}, {{"Id", {"Id"}, true}});
    // HighSchool declares no key column: five texts and a non-unique index on Region.
    add("HighSchool", true, Texts({"Region", "HighSchool", "HomeTown", "State", "Area"}),
        {{"Region", {"Region"}, false}});
    add("InjuryList", true, {IdKey("InjuryID"), T("InjuryName"), I("WeeksOut")});
    add("Cities", true,
        {IdKey("id"), T("City"), T("State"), T("Region"), I("Second"), I("Regional"), I("Final"),
         I("PotFinal")});

    // --- Leagues and schools ----------------------------------------------------------
    add("League", false,
        {IdKey("Id"), T("Conference"), T("SchedType"), I("Challenge"), I("Week"), T("Day")});
    {
        // Team takes the school columns without the integer Prestige, then keeps InitialPrestige
        // as an integer and Prestige as a real.
        Cols c = SchoolSetupColumns(false);
        Append(c, Ints({"InitialPrestige"}));
        Append(c, Reals({"Prestige"}));
        Append(c, Ints({"TeamRating", "TopPG", "TopSG", "TopSF", "TopPF", "TopC", "TVGames",
                        "Scholarships"}));
        Append(c, Reals({"ScheduleStrength"}));
        Append(c, Ints({"ClassRank"}));
        Append(c, Reals({"ClassPoints"}));
        // Owner defaults to the text 'Computer' for any school row that does not write it.
        c.push_back(T("Owner", "Computer"));
        Append(c, DepthChart());
        Append(c, Tactics());
        // Winner is a not-null flag defaulting to 0; the counts after it default to 0 as well.
        c.push_back(Flag("Winner"));
        Append(c, Ints({"NCTFinalFour", "ACTFinalFour", "ACTWinner", "OverallWins", "OverallGames",
                        "ConfChamps", "NCTApps", "NCTWins", "NCTLosses", "NCTChamps",
                        "NCTFinalFourApps", "ACTApps", "ACTWins", "ACTLosses", "ACTChamps",
                        "ACTFinalFourApps"}));
        add("Team", false, std::move(c), {{"Conference", {"Conference"}, false}});
    }
    {
        Cols c = {TextKey("SchoolName")};
        Append(c, Ints({"TotalWins", "TotalLosses", "HomeWins", "HomeLosses", "AwayWins",
                        "AwayLosses", "ConfWins", "ConfLosses"}));
        Append(c, Reals({"WinPercent"}));
        Append(c, Ints({"Points", "Shots", "ShotsMade", "Threes", "ThreesMade", "FreeThrows",
                        "FTMade", "Assists", "OffRebounds", "DefRebounds", "Turnovers", "Fouls",
                        "ShotBlocks", "Steals"}));
        Append(c, Reals({"FGPercent", "ThreePercent", "FTPercent", "PPG", "APG", "RPG", "BPG",
                         "SPG", "TOPG"}));
        Append(c, Ints({"PointsAllowed", "ShotsAllowed", "ShotsMadeAllowed", "ThreesAllowed",
                        "ThreesMadeAllowed", "FTAllowed", "FTMadeAllowed", "AssistsAllowed",
                        "OffReboundsAllowed", "DefReboundsAllowed", "TurnoversAllowed",
                        "FoulsAgainst", "ShotBlocksAllowed", "StealsAllowed"}));
        Append(c,
               Reals({"FGPercentAllowed", "ThreePercentAllowed", "FTpercentAllowed", "PPGAllowed",
                      "APGAllowed", "RPGAllowed", "BPGAllowed", "SPGAllowed", "TOPGAllowed"}));
        add("TeamStats", false, std::move(c));
    }
    {
        // ScrubTeam has its own short column list rather than SchoolSetupColumns; it shares only
        // the depth chart and tactics builders with Team.
        Cols c = {TextKey("SchoolName"), T("Conference"),   T("Region"),   I("InitialPrestige"),
                  R("Prestige"),         I("TeamRating"),   R("OffCoach"), R("DefCoach"),
                  R("Trainer"),          I("Wins"),         I("Losses"),   Flag("Winner"),
                  I("NCTFinalFour"),     I("ACTFinalFour"), I("ACTWinner")};
        Append(c, DepthChart());
        Append(c, Tactics());
        add("ScrubTeam", false, std::move(c), {{"Conference", {"Conference"}, false}});
    }
    add("Ranking", false,
        {TextKey("SchoolName"), I("TeamRanking"), I("Previous"), R("TeamPoints"), I("CoachRank")});
    // CRIRank's SchoolName is plain text, not a key, so the table accepts several rows for one
    // school.
    add("CRIRank", false,
        {T("SchoolName"), I("CRIRank"), R("CRIValue"), I("SchedRank"), R("SchedStrength"),
         R("WinPer")});

    // --- People -----------------------------------------------------------------------
    {
        // Health defaults to 'Good' and NBAFlag is a not-null flag. The skill ratings, Potential
        // and GPA follow Intelligence in that order.
        Cols c = {IdKey("Id"),      T("Name"),           T("AbbrName"),       T("HomeTown"),
                  T("HighSchool"),  T("Height"),         I("PlayerPosition"), T("Team"),
                  I("AvoidInjury"), T("Health", "Good"), I("TimeInjured"),    I("Reach"),
                  Flag("NBAFlag"),  I("Homesick"),       I("PlayWinner"),     T("PlayerYear"),
                  R("Overall"),     I("Intelligence")};
        Append(c, SkillRatings());
        Append(c, Ints({"Potential"}));
        Append(c, Reals({"GPA"}));
        Append(c, Texts({"ScoreGrade", "ShootingGrade", "OutsideShootGrade", "PerrDefenseGrade",
                         "PostDefenseGrade", "PassingGrade", "HandlingGrade", "ReboundGrade",
                         "PotentialGrade", "AthleticGrade"}));
        Append(c, Reals({"ScoutOverall"}));
        // The four trailing flags are not-null with default 0; SubPattern defaults to 'Normal'.
        Append(c, {Flag("Redshirt"), Flag("Suspended"), Flag("Inactive"), Flag("InjuryUpdate"),
                   T("SubPattern", "Normal")});
        add("Player", false, std::move(c),
            {{"Team", {"Team"}, false}, {"PlayerYear", {"PlayerYear"}, false}});
    }
    {
        // ScrubPlayer repeats part of Player's columns without HomeTown, HighSchool or NBAFlag, so
        // its positions stop matching Player's from the fourth column on.
        Cols c = {IdKey("Id"),         T("Name"),  T("AbbrName"),    T("Height"),
                  I("PlayerPosition"), T("Team"),  I("AvoidInjury"), T("Health", "Good"),
                  I("TimeInjured"),    I("Reach"), T("PlayerYear"),  R("Overall"),
                  I("Intelligence")};
        Append(c, SkillRatings());
        Append(c, Ints({"Potential"}));
        Append(c, {Flag("Inactive"), Flag("Redshirt"), T("SubPattern", "Normal"), I("Games")});
        Append(c, Reals({"PPG", "APG", "RPG", "SPG", "TOPG", "MPG", "BPG"}));
        add("ScrubPlayer", false, std::move(c), {{"Team", {"Team"}, false}});
    }
    {
        // Recruit has three Team texts plus TeamChoice; InEligible is a not-null flag.
        Cols c = {IdKey("Id"),         T("Region"), T("Area"),  T("RecruitType"),
                  T("ScoutingReport"), T("Team1"),  T("Team2"), T("Team3")};
        Append(c, Reals({"PPG", "APG", "RPG", "TOs", "SPG", "GPA"}));
        Append(c, {T("TeamChoice"), Flag("InEligible"), I("TestScore"), R("RankPoints"),
                   I("PosRank"), I("Top50Rank")});
        add("Recruit", false, std::move(c));
    }
    // Both stat tables come from PlayerStatColumns and match column for column.
    add("PlayerStats", false, PlayerStatColumns());
    add("CareerPlayerStats", false, PlayerStatColumns());
    {
        // PlayerId is a text column here, unlike the integer PlayerId of Development and
        // AwardWinners; a non-unique index covers it.
        Cols c = {IdKey("Id"), T("PlayerId"), I("Year")};
        Append(c, Reals({"PPG", "RPG", "APG", "SPG", "BPG", "TOPG", "MPG", "PlusMinus", "FGPercent",
                         "ThreePercent", "FTPercent"}));
        add("PlayerYearStats", false, std::move(c), {{"PlayerId", {"PlayerId"}, false}});
    }
    {
        // Development has no key column and no index.
        Cols c = {I("PlayerId"), I("StudyInc")};
        Append(c, Texts({"PreShootingGrade", "PreAthleticGrade", "PreScoreGrade",
                         "PreOutsideShootGrade", "PreReboundGrade", "PrePerrDefenseGrade",
                         "PrePostDefenseGrade", "PrePassingGrade", "PreHandlingGrade"}));
        add("Development", false, std::move(c));
    }
    {
        Cols c;
        // Every TrainPlayer column is Bare: an integer with no default, so an insert that omits
        // one stores NULL. The unique PlayerIndex allows one row per PlayerId value.
        for (const char* n : {"PlayerId", "Shooting", "Threes", "InsideScoring", "PerDefense",
                              "PostDefense", "Rebounding", "Passing", "Handling", "Jumping",
                              "Quickness", "Strength", "Endurance", "SummerSchool"})
            c.push_back(Bare(n));
        add("TrainPlayer", false, std::move(c), {{"PlayerIndex", {"PlayerId"}, true}});
    }

    // --- Staff and the head coach -----------------------------------------------------
    {
        // Team sits between the skill values and the point counts; its non-unique index lets
        // several coaches share one school.
        Cols c = {IdKey("Id"), T("Name"), I("Ambition"), T("RecruitRegion")};
        Append(c, Ints({"PGDev", "SGDev", "SFDev", "PFDev", "CDev", "RecruitAbility", "OffCoach",
                        "DefCoach", "Salary"}));
        c.push_back(T("Team"));
        Append(c, Ints({"OffPoints", "DefPoints", "RecPoints"}));
        add("Coach", false, std::move(c), {{"Team", {"Team"}, false}});
    }
    {
        Cols c = {IdKey("Id"), T("Name")};
        Append(c, Ints({"Potential", "Defending", "Handling", "Rebounding", "Espionage", "Salary",
                        "Scoring"}));
        c.push_back(T("Team"));
        add("Scout", false, std::move(c), {{"Team", {"Team"}, false}});
    }
    add("Trainer", false, {IdKey("Id"), T("Name"), I("Ability"), I("Salary"), T("Team")},
        {{"Team", {"Team"}, false}});
    {
        Cols c = {IdKey("id"), T("Name"), T("Team"), I("Expectations")};
        Append(c, Ints({"Seasons", "Wins", "Losses", "ConfChamps", "NCTApps", "NCTWins",
                        "NCTLosses", "NCTFinalFour", "NCTChamps", "ACTApps", "ACTWins", "ACTLosses",
                        "ACTFinalFour", "ACTChamps", "FirstRound"}));
        // The review compares fractions of prestige, so the change is kept exactly.
        Append(c, Reals({"PrestigeChange", "Rating"}));
        // JobChanged: 1 once the coach has changed schools this off-season (one change
        // per off-season; the next review clears it).
        Append(c, Ints({"Strikes", "JobChanged"}));
        add("HeadCoach", false, std::move(c));
    }
    // Season is Bare and carries the unique HistoryIndex; ACTRecord and NCTRecord default to the
    // text 'NA'.
    add("CoachHistory", false,
        {Bare("Season"), I("Year"), T("Team"), I("Wins"), I("Losses"), I("ConfWins"),
         I("ConfLosses"), T("ConfChamps"), T("ACTRecord", "NA"), T("NCTRecord", "NA"),
         T("Summary")},
        {{"HistoryIndex", {"Season"}, true}});

    // --- Recruiting ---------------------------------------------------------------------
    {
        // WeekDecision defaults to the text 'none'; the two non-unique indexes cover Team and
        // PlayerID.
        Cols c = {IdKey("id"),        T("Team"),        I("PlayerID"),
                  I("RecruitNo"),     I("Call"),        I("Assistant"),
                  I("Visit"),         I("CampusVisit"), T("WeekDecision", "none"),
                  I("RecruitPoints"), I("WeekBid"),     I("TopBid"),
                  I("Scholarship")};
        add("RecruitDecision", false, std::move(c),
            {{"Team", {"Team"}, false}, {"PlayerID", {"PlayerID"}, false}});
    }
    {
        // Eight Recruit columns come first, followed by PointsAvail and the four contact counts.
        Cols c = {IdKey("Id"), T("Team")};
        Append(c, Ints({"Recruit1", "Recruit2", "Recruit3", "Recruit4", "Recruit5", "Recruit6",
                        "Recruit7", "Recruit8", "PointsAvail", "Calls", "Assistants", "Visits",
                        "CampusVisits"}));
        add("TeamRecruit", false, std::move(c), {{"Team", {"Team"}, false}});
    }

    // --- Schedules and tournaments ------------------------------------------------------
    for (int league = 1; league <= kLeagueCount; ++league)
        add(LeagueScheduleTable(league), false, ScheduleColumns(false), ScheduleIndexes());
    // The league tables, one per number from 1 to kLeagueCount and named by LeagueScheduleTable,
    // are added before NonConfSchedule; all of them use ScheduleIndexes.
    add("NonConfSchedule", false, ScheduleColumns(true), ScheduleIndexes());
    // The tourney tables differ: ACTTourney has no HostCity, and PreSeasonTourney puts Seed before
    // SchoolName while the other three put it after.
    add("PreSeasonTourney", false,
        {IdKey("id"), I("Seed"), T("SchoolName"), T("Conference"), T("HostCity")});
    add("ConfTourney", false,
        {IdKey("id"), T("SchoolName"), I("Seed"), T("Conference"), T("HostCity"), I("Points"),
         I("BoldFlag")});
    add("NCTTourney", false,
        {IdKey("id"), T("SchoolName"), I("Seed"), T("Conference"), T("HostCity"), I("Points"),
         I("BoldFlag")});
    add("ACTTourney", false,
        {IdKey("id"), T("SchoolName"), I("Seed"), T("Conference"), I("Points"), I("BoldFlag")});
    // One list builds both history tables. Year and all thirteen result columns are text
    // defaulting to '0', so an unset entry reads as the text 0, not NULL.
    for (const char* name : {"NCTHistory", "ACTHistory"}) {
        Cols c = {IdKey("Id"), T("Year", "0")};
        for (const char* n :
             {"FinalFour1", "FinalFour2", "FinalFour3", "FinalFour4", "Champ", "LastIn1", "LastIn2",
              "LastIn3", "LastIn4", "FirstOut1", "FirstOut2", "FirstOut3", "FirstOut4"})
            c.push_back(T(n, "0"));
        add(name, false, std::move(c));
    }

    // --- Awards, records, draft and news ------------------------------------------------
    {
        Cols c = {IdKey("id"), T("Type"), I("PlayerId"), I("WeekNo")};
        // The averages are numbers: the awards views compare and format them.
        Append(c, Reals({"PPG", "APG", "RPG", "SPG", "TOPG", "BPG"}));
        add("AwardWinners", false, std::move(c), {{"Type", {"Type"}, false}});
    }
    {
        // The weekly award's scratch rows are keyed by the player's Id, written by the code.
        Cols c = {IdKey("id")};
        Append(c, Ints({"Points", "Assists", "Rebounds", "Steals", "Turnovers", "ShotBlocks",
                        "Games"}));
        Append(c, Reals({"Score"}));
        add("WeekAward", false, std::move(c));
    }
    // Records takes the 102 columns of RecordColumns, with an index on Type.
    add("Records", false, RecordColumns(), {{"Type", {"Type"}, false}});
    add("Alumni", false,
        {IdKey("Id"), T("Team"), I("YearLeft"), T("Name"), T("Position"), R("PPG"), R("RPG"),
         R("APG"), T("NBADraft")},
        {{"Team", {"Team"}, false}});
    // NBADraft has no key column; Pick is an ordinary integer defaulting to 0.
    add("NBADraft", false,
        {I("Pick"), T("Height"), T("Name"), T("School"), T("Team"), T("Position"), R("PPG"),
         R("RPG"), R("APG")});
    add("Messages", false, {IdKey("Id"), T("Type"), I("Week"), T("Message")});
    return t;
}

const char* TypeName(ColType type) {
    // Every ColType is covered. The ANY fallback serves only a value outside the enum; ANY is also
    // a type STRICT tables accept.
    switch (type) {
        case ColType::Integer:
            return "INTEGER";
        case ColType::Real:
            return "REAL";
        case ColType::Text:
            return "TEXT";
    }
    return "ANY";
}

}  // namespace

const ColumnDef* TableDef::Column(std::string_view column) const {
    // A linear, case-insensitive search returns the first matching column, or nullptr when the
    // table has none.
    for (const auto& c : columns)
        if (EqualsNoCase(c.name, column)) return &c;
    return nullptr;
}

const std::vector<TableDef>& SchemaTables() {
    // The list is built on the first call and kept for the life of the program, so pointers from
    // FindTable and TableDef::Column stay valid. The language runs this initialization once even
    // when first calls race.
    static const std::vector<TableDef> tables = BuildTables();
    return tables;
}

const TableDef* FindTable(std::string_view name) {
    // The search ignores case, so "team" finds Team. A name outside the schema gives nullptr,
    // which CompareWithSchema uses to spot extra tables.
    for (const auto& t : SchemaTables())
        if (EqualsNoCase(t.name, name)) return &t;
    return nullptr;
}

std::string LeagueScheduleTable(int league) {
    // Only 1 to kLeagueCount are accepted; 7 gives League7Schedule, the same name BuildTables used
    // to create the table.
    if (league < 1 || league > kLeagueCount)
        throw std::out_of_range("No such league: " + std::to_string(league));
    return "League" + std::to_string(league) + "Schedule";
}

std::string ColumnDefinitionSql(const ColumnDef& c) {
    std::string sql = TypeName(c.type);
    // IdKey gives INTEGER PRIMARY KEY, Flag gives INTEGER NOT NULL DEFAULT 0, and T("Health",
    // "Good") gives TEXT DEFAULT 'Good' COLLATE NOCASE. NOT NULL is left off key columns even when
    // the flag is set.
    if (c.primaryKey) sql += " PRIMARY KEY";
    if (c.notNull && !c.primaryKey) sql += " NOT NULL";
    if (!c.defaultSql.empty()) sql += " DEFAULT " + c.defaultSql;
    // Every text column compares without regard to ASCII letter case, so WHERE SchoolName = ?
    // matches a stored name in any letter case.
    if (c.type == ColType::Text) sql += " COLLATE NOCASE";
    return sql;
}

std::string CreateTableSql(const TableDef& table) {
    std::string sql = "CREATE TABLE " + Database::QuoteIdentifier(table.name) + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (i) sql += ", ";
        sql += Database::QuoteIdentifier(table.columns[i].name) + " " +
               ColumnDefinitionSql(table.columns[i]);
    }
    // STRICT makes the engine hold each column to its declared type: a value that cannot be
    // converted, such as non-numeric text into an INTEGER column, is refused on insert rather than
    // stored.
    sql += ") STRICT";
    return sql;
}

std::string StoredIndexName(std::string_view table, std::string_view index) {
    // Table Team and index Conference give Team_Conference; the prefix keeps the Day and GameNo
    // indexes of the schedule tables from colliding.
    return std::string(table) + "_" + std::string(index);
}

std::string CreateIndexSql(const TableDef& table, const IndexDef& index) {
    // A unique IndexDef produces CREATE UNIQUE INDEX, and the columns are listed in IndexDef
    // order.
    std::string sql = index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
    sql += Database::QuoteIdentifier(StoredIndexName(table.name, index.name)) + " ON " +
           Database::QuoteIdentifier(table.name) + " (";
    for (std::size_t i = 0; i < index.columns.size(); ++i) {
        if (i) sql += ", ";
        sql += Database::QuoteIdentifier(index.columns[i]);
    }
    return sql + ")";
}

void CreateSchema(Database& db) {
    // All tables and indexes go in through one transaction, and Commit runs only after every
    // statement has succeeded. CREATE TABLE has no IF NOT EXISTS, so the database must not yet
    // hold any of these tables.
    Transaction tx(db);
    for (const auto& table : SchemaTables()) {
        db.Execute(CreateTableSql(table));
        for (const auto& index : table.indexes) db.Execute(CreateIndexSql(table, index));
    }
    tx.Commit();
}

std::vector<std::string> CompareWithSchema(Database& db) {
    // An empty result means the database matches; each entry describes one difference in words.
    std::vector<std::string> differences;
    for (const auto& table : SchemaTables()) {
        if (!db.HasTable(table.name)) {
            differences.push_back("missing table " + table.name);
            continue;
        }
        const auto columns = db.Columns(table.name);
        // A column-count mismatch is reported, and the loop still compares the positions both
        // lists share. A Team missing one column yields the count message plus one message for
        // each column shifted after the gap.
        if (columns.size() != table.columns.size())
            differences.push_back("table " + table.name + " has " + std::to_string(columns.size()) +
                                  " columns");
        for (std::size_t i = 0; i < table.columns.size() && i < columns.size(); ++i) {
            // Only names and types are compared, by position and without regard to case, against
            // the type that db.Columns reports. Defaults, NOT NULL, keys and indexes are not
            // checked here.
            if (!EqualsNoCase(columns[i].name, table.columns[i].name) ||
                !EqualsNoCase(columns[i].type, TypeName(table.columns[i].type)))
                differences.push_back("column " + table.name + "." + columns[i].name);
        }
    }
    for (const auto& name : db.Tables()) {
        // Any table the schema does not know is reported, except one named exactly DbKey.
        if (!FindTable(name) && name != "DbKey") differences.push_back("extra table " + name);
    }
    return differences;
}
