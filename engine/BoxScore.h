#pragma once
#include <filesystem>
#include <string>

class MatchEngine;

// The box score of a game as text: 37 lines of fixed columns, the home side's
// section first. Names are cut to their fields; every figure stands in its columns.
std::string BoxScoreText(const MatchEngine& engine);

// Writes the box score of the game as it stands (at the end, or during a live game)
// to the file, replacing it.
void WriteBoxScoreFile(const MatchEngine& engine, const std::filesystem::path& file);

// The fixed texts of a section.
inline constexpr const char* kBoxScoreHeading =
    "Name            Pos Min ShtsM Shots 3sM 3s FTM FT Ast TO OffReb DefReb ShotB Stl Fls +/- Pts";
inline constexpr const char* kBoxScoreLongRule =
    "----            --- --- ----- ----- --- -- --- -- --- -- ------ ------ ----- --- --- --- ---";
inline constexpr const char* kBoxScoreShortRule =
    "----            --- --- ----- ----- --- -- --- -- --- -- ------ ------ ----- --- --- ---";
