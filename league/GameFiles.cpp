#include "league/GameFiles.h"

#include <fstream>

#include "league/Schema.h"
#include "league/StoredName.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {
bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// "<stem><digits>-<digits>.txt"
bool IsGameFileName(std::string_view name, std::string_view stem) {
    constexpr std::string_view kExt = ".txt";
    if (name.size() <= stem.size() + kExt.size() || name.substr(0, stem.size()) != stem ||
        name.substr(name.size() - kExt.size()) != kExt)
        return false;
    const std::string_view numbers =
        name.substr(stem.size(), name.size() - stem.size() - kExt.size());
    const size_t dash = numbers.find('-');
    return dash != std::string_view::npos && IsDigits(numbers.substr(0, dash)) &&
           IsDigits(numbers.substr(dash + 1));
}
}  // namespace

void DayFiles::RemoveAll() {
    for (const auto& file : files_) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    files_.clear();
}

std::string GameFileName(std::string_view stem, int gameNo, int slot) {
    return std::string(stem) + std::to_string(gameNo) + "-" + std::to_string(slot) + ".txt";
}

std::optional<std::filesystem::path> StoredGameFile(const Game& game, std::string_view stored,
                                                    std::string_view stem) {
    if (!IsGameFileName(stored, stem)) return std::nullopt;
    std::filesystem::path file = game.File(paths::kLogFolder) / std::string(stored);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

bool IsLeagueScheduleTable(std::string_view table) {
    for (int league = 1; league <= kLeagueCount; ++league)
        if (table == LeagueScheduleTable(league)) return true;
    return false;
}

std::optional<PlayedGameRow> FindPlayedGameRow(Database& db, int gameNo,
                                               std::string_view leagueTable) {
    constexpr std::string_view kColumns = "SELECT HomeTeam, AwayTeam, BoxScore, GameLog FROM ";
    Recordset rs = db.Query(std::string(kColumns) + "NonConfSchedule WHERE GameNo = ?", {gameNo});
    if (rs.Eof()) {
        if (!IsLeagueScheduleTable(leagueTable)) return std::nullopt;
        rs = db.Query(std::string(kColumns) + std::string(leagueTable) + " WHERE GameNo = ?",
                      {gameNo});
        if (rs.Eof()) return std::nullopt;
    }
    PlayedGameRow row;
    row.HomeTeam = ParseStoredName(rs["HomeTeam"].AsText()).Name;
    row.AwayTeam = ParseStoredName(rs["AwayTeam"].AsText()).Name;
    row.BoxScore = rs["BoxScore"].AsText();
    row.GameLog = rs["GameLog"].AsText();
    return row;
}

std::optional<std::filesystem::path> GameLogToOpen(Game& game, int gameNo,
                                                   std::string_view leagueTable) {
    const std::optional<PlayedGameRow> row = FindPlayedGameRow(game.Db(), gameNo, leagueTable);
    if (!row) return std::nullopt;
    std::optional<std::filesystem::path> file = StoredGameFile(game, row->GameLog, kGameLogStem);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::string first;
    std::getline(in, first);
    if (!first.empty() && first.back() == '\r') first.pop_back();
    if (!EqualsNoCase(first, row->AwayTeam + " at " + row->HomeTeam)) return std::nullopt;
    return file;
}
