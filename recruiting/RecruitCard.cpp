/*
 * Builds the recruit card's texts from a recruit's joined record, one opener for each place a card
 * opens from. Each opener reads the record by Id, either from the first cell of a list row or
 * given directly, and lets FromRecord fill the common fields. It then overwrites the fields its
 * own source shows differently. The regional opener copies grades, stats and height from the row's
 * cells, and the top-list opener reformats the stats. The board opener rewrites the school line,
 * and the signings opener rewrites the teams and the NBA notice.
 */
#include "recruiting/RecruitCard.h"

#include "people/Positions.h"
#include "platform/Numeric.h"
#include "recruiting/RecruitBoard.h"
#include "recruiting/RecruitListing.h"
#include "recruiting/RecruitLists.h"

namespace {
// The scout's report ends with the notice of a recruit who leaves for the NBA; the
// shared list words it its own way.
constexpr const char* kNbaNotice =
    " He is declaring for the NBA draft and forfeiting his college eligability.";
constexpr const char* kSignedNbaNotice =
    " He has decided to forfeit his eligibility and enter the NBA draft.";

// A column past the end of the row reads as empty text, so a short row leaves blanks on the card
// instead of indexing out of range.
std::string Cell(const std::vector<std::string>& row, std::size_t col) {
    return col < row.size() ? row[col] : std::string();
}

// What every fill takes from the record alike.
RecruitCard FromRecord(const RecruitListing& r, std::string_view position) {
    RecruitCard c;
    c.Id = std::to_string(r.Id);
    c.Name = r.Name;
    c.Height = r.Height;
    c.Position = std::string(position);
    c.HomeTown = r.HomeTown;
    c.School = r.HighSchool;
    c.PlayWinner = std::to_string(r.PlayWinner);
    c.Homesick = std::to_string(r.Homesick);
    c.Shooting = r.ShootingGrade;
    c.InsideScoring = r.ScoreGrade;
    c.OutsideShooting = r.OutsideShootGrade;
    c.PerimeterDefense = r.PerrDefenseGrade;
    c.PostDefense = r.PostDefenseGrade;
    c.Passing = r.PassingGrade;
    c.Handling = r.HandlingGrade;
    c.Rebounding = r.ReboundGrade;
    c.Athleticism = r.AthleticGrade;
    c.Potential = r.PotentialGrade;
    // The stats go through OneDecimal here. GPA is formatted with the "0.00" pattern, and the
    // three favourite teams are joined with ", ".
    c.PPG = OneDecimal(r.PPG);
    c.APG = OneDecimal(r.APG);
    c.RPG = OneDecimal(r.RPG);
    c.Steals = OneDecimal(r.SPG);
    c.Turnovers = OneDecimal(r.TOs);
    c.GPA = FormatNumber(r.GPA, "0.00");
    c.Teams = r.Team1 + ", " + r.Team2 + ", " + r.Team3;
    c.Ranking = RankingLine(position, r.PosRank, r.Top50Rank);
    c.Report = r.ScoutingReport;
    // The notice is added only when NBAFlag is set. SignedRecruitCard clears the flag on its copy
    // so that it can add its own wording instead.
    if (r.NBAFlag) c.Report += kNbaNotice;
    return c;
}

// Gives nothing when CellId rejects the first cell or when ReadRecruit finds no recruiting row for
// that Id.
std::optional<RecruitListing> RecordOfRow(Game& game, const std::vector<std::string>& row) {
    const std::optional<int> id = CellId(Cell(row, 0));
    if (!id) return std::nullopt;
    return ReadRecruit(game, *id);
}
}  // namespace

// The word comes from the top list whose position's name equals `position`. Top 50 has position 0
// and is skipped, and an unmatched position leaves the word empty. For example, posRank 3 and
// top50Rank 12 for the position of the "Point Guard" list gives "No. 3 Point Guard, No. 12
// Overall".
std::string RankingLine(std::string_view position, int posRank, int top50Rank) {
    std::string word;
    // A position's word is the name of its top list.
    for (const TopListChoice& c : kTopLists)
        if (c.position != 0 && position == PositionName(c.position)) word = c.name;
    std::string line;
    if (posRank != 0) {
        line = "No. " + std::to_string(posRank) + " " + word;
        if (top50Rank != 0) line += ", No. " + std::to_string(top50Rank) + " Overall";
    } else if (top50Rank != 0) {
        line = "No. " + std::to_string(top50Rank) + " Overall";
    }
    return line;
}

std::optional<RecruitCard> RegionalRecruitCard(Game& game, const std::vector<std::string>& row) {
    const auto r = RecordOfRow(game, row);
    if (!r) return std::nullopt;
    // Position and height come from the row's cells, not from the record.
    RecruitCard c = FromRecord(*r, Cell(row, kRegionPosCol));
    c.Height = Cell(row, kRegionHeightCol);
    // Only this opener sets a caption; the others leave it empty, so the card keeps its current
    // caption.
    c.SchoolCaption = r->JuniorCollege() ? "Junior Col.:" : "High School:";
    c.School = RecruitSchoolLine(*r);
    // These cells are the regional columns as BuildRegionList writes them. Cells 4 and 6 hold a
    // grade chosen by position, so they are not copied and the record's grades stand.
    c.OutsideShooting = Cell(row, 5);
    c.Handling = Cell(row, 7);
    c.Passing = Cell(row, 8);
    c.Rebounding = Cell(row, 9);
    c.Athleticism = Cell(row, 10);
    c.Potential = Cell(row, 11);
    c.PPG = Cell(row, 12);
    c.APG = Cell(row, 13);
    c.RPG = Cell(row, 14);
    c.GPA = Cell(row, 15);
    // Turnovers and steals come from the row's hidden columns, which BuildRegionList fills.
    c.Turnovers = Cell(row, kRegionTurnoversCol);
    c.Steals = Cell(row, kRegionStealsCol);
    return c;
}

std::optional<RecruitCard> TopRecruitCard(Game& game, const std::vector<std::string>& row) {
    const auto r = RecordOfRow(game, row);
    if (!r) return std::nullopt;
    RecruitCard c = FromRecord(*r, Cell(row, kTopPosCol));
    // Height comes from the row's cell; position came from its Pos cell above.
    c.Height = Cell(row, kTopHeightCol);
    // The magazine prints the numbers as they stand, to one decimal.
    c.PPG = FormatNumber(r->PPG, "0.0");
    c.APG = FormatNumber(r->APG, "0.0");
    c.RPG = FormatNumber(r->RPG, "0.0");
    c.Steals = FormatNumber(r->SPG, "0.0");
    c.Turnovers = FormatNumber(r->TOs, "0.0");
    return c;
}

std::optional<RecruitCard> BoardRecruitCard(Game& game, std::string_view idCell) {
    const std::optional<int> id = CellId(idCell);
    if (!id) return std::nullopt;
    const auto r = ReadRecruit(game, *id);
    if (!r) return std::nullopt;
    // Position comes from the record's number, and the school line gets the junior-college form.
    RecruitCard c = FromRecord(*r, PositionName(r->PlayerPosition));
    c.School = RecruitSchoolLine(*r);
    return c;
}

std::optional<RecruitCard> SignedRecruitCard(Game& game, int id) {
    const auto r = ReadRecruit(game, id);
    if (!r) return std::nullopt;
    // The record is copied so that clearing NBAFlag keeps FromRecord from adding kNbaNotice. The
    // original flag still decides the signed notice below.
    RecruitListing plain = *r;
    plain.NBAFlag = false;
    RecruitCard c = FromRecord(plain, PositionName(r->PlayerPosition));
    // The signings card joins the teams with bare commas, without the spaces FromRecord uses.
    c.Teams = r->Team1 + "," + r->Team2 + "," + r->Team3;
    if (r->NBAFlag) c.Report += kSignedNbaNotice;
    return c;
}
