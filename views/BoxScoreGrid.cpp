/*
 * Turns a box-score text into two fixed-width grids and links a grid row back to a Player row. The
 * text is split into lines, each block is found from its dashed rule, and its 14 lines are cut by
 * the column windows of kBoxScoreColumns, with the totals row cut its own way. LoadGameBoxScore
 * finds the game's file through its played row and checks both score lines before cutting.
 * OpenBoxScoreCard resolves a row to a card and reports failures by the step reached.
 */
#include "views/BoxScoreGrid.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

#include "league/GameFiles.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

const std::array<BoxScoreColumn, kBoxGridCols> kBoxScoreColumns = {{
    {"Name", 1270, 1, 16},
    {"Pos", 400, 16, 19},
    {"Min", 380, 20, 24},
    {"ShtsM", 550, 25, 30},
    {"Shots", 520, 31, 36},
    {"3sM", 400, 37, 39},
    {"3s", 320, 40, 42},
    {"FTM", 470, 43, 46},
    {"FT", 320, 47, 50},
    {"Ast", 370, 51, 53},
    {"TO", 350, 54, 58},
    {"OffReb", 670, 59, 65},
    {"DefReb", 700, 66, 72},
    {"ShotB", 550, 73, 77},
    {"Stl", 350, 78, 81},
    {"Fls", 350, 82, 84},
    {"+/-", 400, 85, 88},
    {"Pts", 380, 89, 92},
}};

namespace {
// The totals line gives the school's name a field of 20 characters; its figures
// start behind it.
constexpr int kTotalsNameChars = 20;

// Characters first..last (1-based) of the line, as far as the line reaches, trimmed.
std::string Take(std::string_view line, int first, int last) {
    // A window starting past the line's end is empty, and one reaching past it is cut short: First
    // 16, Last 19 on an 18-character line keeps characters 16 to 18.
    if (first > static_cast<int>(line.size())) return {};
    const int end = std::min(last, static_cast<int>(line.size()));
    return Trim(line.substr(first - 1, end - first + 1));
}

// The views point into `text`, which must outlive them. A final newline adds no empty line, blank
// lines inside the text are kept, and a trailing carriage return is dropped from each line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Reads one block from line `at` on; returns the line after its last row.
size_t ReadBlock(const std::vector<std::string_view>& lines, size_t at, BoxScoreBlock& block) {
    while (at < lines.size() && lines[at].substr(0, 4) != "----") ++at;
    // With no dashed line left, the block keeps all its cells empty.
    if (at >= lines.size()) return at;
    ++at;
    // Lines missing at the end are cut as empty, so the block gets all 14 rows whatever the text's
    // length.
    for (int row = 1; row <= kBoxGridRows; ++row, ++at)
        block.Rows[row - 1] = CutBoxScoreLine(at < lines.size() ? lines[at] : "", row);
    return at;
}

// The home school's block, then the away school's.
BoxScoreGrids GridsOf(const std::vector<std::string_view>& lines) {
    BoxScoreGrids grids;
    const size_t after = ReadBlock(lines, 0, grids.Home);
    // The second search starts after the first block's rule and totals rows, so the first block's
    // own dashed rule cannot be matched again.
    ReadBlock(lines, after, grids.Away);
    return grids;
}

// The whole file; nothing when it cannot be opened.
std::optional<std::string> FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}
}  // namespace

BoxScoreCells CutBoxScoreLine(std::string_view line, int row) {
    BoxScoreCells cells;
    for (int c = 0; c < kBoxGridCols; ++c)
        cells[c] = Take(line, kBoxScoreColumns[c].First, kBoxScoreColumns[c].Last);
    // Characters 1 to 20 hold the school name and characters 21 to 24 the minutes. A name longer
    // than the Name window therefore stays whole instead of running into the position cell.
    if (row == kBoxTotalsRow) {
        cells[0] = Take(line, 1, kTotalsNameChars);
        cells[1].clear();
        cells[2] = Take(line, kTotalsNameChars + 1, kBoxScoreColumns[2].Last);
    }
    return cells;
}

BoxScoreGrids ReadBoxScoreText(std::string_view text) {
    return GridsOf(Lines(text));
}

std::optional<BoxScoreGrids> ReadBoxScoreFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = FileText(file);
    if (!text) return std::nullopt;
    return ReadBoxScoreText(*text);
}

std::optional<GameBoxScore> LoadGameBoxScore(Game& game, int gameNo, std::string_view leagueTable) {
    const std::optional<PlayedGameRow> row = FindPlayedGameRow(game.Db(), gameNo, leagueTable);
    if (!row) return std::nullopt;
    const std::optional<std::filesystem::path> file =
        StoredGameFile(game, row->BoxScore, kBoxScoreStem);
    if (!file) return std::nullopt;
    const std::optional<std::string> text = FileText(*file);
    if (!text) return std::nullopt;
    const std::vector<std::string_view> lines = Lines(*text);
    // Both score lines must begin with the played row's school names, compared without regard to
    // case; otherwise the file is taken to belong to another game.
    if (lines.size() < 2 || !StartsWithNoCase(lines[0], row->HomeTeam + " Score: ") ||
        !StartsWithNoCase(lines[1], row->AwayTeam + " Score: "))
        return std::nullopt;
    GameBoxScore box;
    box.HomeSchool = row->HomeTeam;
    box.AwaySchool = row->AwayTeam;
    box.Grids = GridsOf(lines);
    return box;
}

std::optional<BoxScoreCard> ResolveBoxScoreCard(Game& game, const BoxScoreBlock& block, int row,
                                                std::string_view school) {
    // Only the 12 player rows map to a player; the rule and totals rows are refused here.
    if (row < 1 || row > kBoxPlayerRows) return std::nullopt;
    const std::string& name = block.Row(row)[0];
    if (name.empty() || school.empty()) return std::nullopt;
    const Value id = game.Db().Scalar(
        "SELECT Id FROM Player WHERE Team = ? AND AbbrName = ? ORDER BY Id LIMIT 1",
        {std::string(school), name});
    if (id.IsNull()) return std::nullopt;
    // Grades is 1 only when the school matches the user's school, ignoring case.
    return BoxScoreCard{id.AsInt32(), EqualsNoCase(school, game.UserSchool) ? 1 : 0};
}

void OpenBoxScoreCard(Game& game, const BoxScoreBlock& block, int row, std::string_view school,
                      const std::function<void(const BoxScoreCard&)>& open) {
    // The step names the stage that a std::exception escaped from. A row that resolves to no card
    // ends quietly, without a message.
    int step = 2;
    try {
        const std::optional<BoxScoreCard> card = ResolveBoxScoreCard(game, block, row, school);
        if (!card) return;
        step = 3;
        open(*card);
    } catch (const std::exception&) {
        game.Ui.ShowMessage(kBoxScoreCardError + std::to_string(step));
    }
}
