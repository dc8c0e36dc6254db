/*
 * Lays out and fills the development report's 24 columns: 0 the hidden Id, 1 to 4 the player's
 * details, 5 to 22 nine pairs of letters before and after development, and 23 the study word. The
 * group list, widths and shade fix the layout. BuildDevelopmentReport fills the caption, both
 * heading rows and one line per player from a single query, and its row callback reads the query's
 * columns by position.
 */
#include "team/DevelopmentReport.h"

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "team/TeamRoster.h"

namespace {
// The nine skill groups in their column order: the heading, the letter before the
// development (Development) and the letter after it (Player).
struct SkillPair {
    const char* heading;
    const char* before;
    const char* after;
};
// An entry's place s fixes both its report columns (5 + 2s and 6 + 2s) and its query columns (6 +
// 2s and 7 + 2s), so reordering entries moves both together.
constexpr SkillPair kSkills[] = {
    {"Shoot", "PreShootingGrade", "ShootingGrade"},
    {"InScore", "PreScoreGrade", "ScoreGrade"},
    {"Threes", "PreOutsideShootGrade", "OutsideShootGrade"},
    {"PerDef", "PrePerrDefenseGrade", "PerrDefenseGrade"},
    {"PostDef", "PrePostDefenseGrade", "PostDefenseGrade"},
    {"Reb", "PreReboundGrade", "ReboundGrade"},
    {"Pass", "PrePassingGrade", "PassingGrade"},
    {"Hands", "PreHandlingGrade", "HandlingGrade"},
    {"Athl", "PreAthleticGrade", "AthleticGrade"},
};
constexpr int kFirstSkillCol = 5;
constexpr int kStudyCol = 23;
}  // namespace

const std::vector<DevelopmentGroup>& DevelopmentGroups() {
    static const std::vector<DevelopmentGroup> groups = [] {
        std::vector<DevelopmentGroup> g = {{"Player Info", 1, 4}};
        // Skill s covers the two columns from 5 + 2s: Shoot 5 and 6, InScore 7 and 8, up to Athl
        // 21 and 22.
        for (int s = 0; s < 9; ++s) g.push_back({kSkills[s].heading, kFirstSkillCol + 2 * s, 2});
        g.push_back({"Study Inc", kStudyCol, 1});
        return g;
    }();
    return groups;
}

const std::array<int, kDevelopmentCols>& DevelopmentWidths() {
    static const std::array<int, kDevelopmentCols> widths = {
        0,   1200, 400, 450, 600, 340, 340, 340, 340, 340, 340, 340,
        340, 370,  370, 340, 340, 340, 340, 340, 340, 340, 340, 1000};
    return widths;
}

ShadeRgb DevelopmentShade(int col) {
    // Columns 0 to 4 and 23 are grey; a skill column maps to group (col - 5) / 2, so column 9 is
    // group 2, even and blue, and column 7 is group 1, grey.
    if (col < kFirstSkillCol || col >= kStudyCol) return kDevelopmentGrey;
    // Every other skill group, from the first.
    return ((col - kFirstSkillCol) / 2) % 2 == 0 ? kDevelopmentBlue : kDevelopmentGrey;
}

std::string TwoDigitYear(int year) {
    const std::string text = std::to_string(year);
    // A year of two digits or fewer comes back whole, so 5 gives "5".
    return text.size() > 2 ? text.substr(text.size() - 2) : text;
}

std::string StudyWord(int studyInc) {
    // The bounds are strict: 13 is Excellent but 12 is Very Good, and 3 or less, negatives
    // included, is Poor.
    if (studyInc > 12) return "Excellent";
    if (studyInc > 9) return "Very Good";
    if (studyInc > 6) return "Good";
    if (studyInc > 3) return "Fair";
    return "Poor";
}

std::string LastYearCell(int col, std::string_view letter) {
    return "  " + std::string(letter) + (col == 7 ? " " : "  ");
}

std::string ThisYearCell(std::string_view letter) {
    return "   " + std::string(letter) + "   ";
}

DevelopmentReport BuildDevelopmentReport(Game& game, std::string_view school, int currYear) {
    DevelopmentReport report;
    report.caption = std::string(school) + " Player Development Report";
    for (const DevelopmentGroup& group : DevelopmentGroups())
        for (int c = group.firstCol; c < group.firstCol + group.cols; ++c)
            report.groupHeadings[c] = group.heading;
    const std::string last = TwoDigitYear(currYear - 1), now = TwoDigitYear(currYear);
    report.headings[1] = "Name";
    report.headings[2] = "Pos";
    report.headings[3] = "Ht";
    report.headings[4] = "Year";
    for (int s = 0; s < 9; ++s) {
        report.headings[kFirstSkillCol + 2 * s] = last;
        report.headings[kFirstSkillCol + 2 * s + 1] = now;
    }
    report.headings[kStudyCol] = "Summer " + now;

    std::string sql = "SELECT Player.Id, AbbrName, PlayerPosition, Height, PlayerYear, StudyInc";
    for (const SkillPair& skill : kSkills)
        sql += std::string(", ") + skill.before + ", " + skill.after;
    sql +=
        " FROM Player JOIN Development ON Development.PlayerId = Player.Id "
        "WHERE Player.Team = ? ORDER BY PlayerPosition ASC, Player.rowid";
    // The inner JOIN keeps only players with a Development row; rows arrive by position number,
    // ties in table order, and are appended in that order.
    game.Db().ForEach(sql, {school}, [&](const RowView& row) {
        DevelopmentLine line;
        line[0] = row[0].AsText();
        line[1] = row[1].AsText();
        line[2] = PositionName(row[2].AsInt32());
        line[3] = row[3].AsText();
        line[4] = ClassWord(row[4].AsText());
        for (int s = 0; s < 9; ++s) {
            const int col = kFirstSkillCol + 2 * s;
            // The before letter goes left in its pair and the after letter right, so Threes (s =
            // 2) reads query columns 10 and 11 into report columns 9 and 10.
            line[col] = LastYearCell(col, row[6 + 2 * s].AsText());
            line[col + 1] = ThisYearCell(row[7 + 2 * s].AsText());
        }
        line[kStudyCol] = StudyWord(row[5].AsInt32());
        report.players.push_back(std::move(line));
    });
    return report;
}
