#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Game;

// The recruit card's texts, label by label, as one of its openers fills it.
struct RecruitCard {
    std::string Id;  // the recruit's player Id, kept on the card for Recruit Player
    std::string Name;
    std::string Height;
    std::string Position;  // two letters, in the badge and beside "POSITION:"
    std::string HomeTown;
    // The caption beside the school; nothing leaves the card's caption as it is.
    std::optional<std::string> SchoolCaption;
    std::string School;
    std::string PlayWinner;
    std::string Homesick;
    std::string GPA;
    std::string PPG, RPG, APG, Steals, Turnovers;
    std::string Shooting, InsideScoring, OutsideShooting, PerimeterDefense, PostDefense, Passing,
        Handling, Rebounding, Athleticism, Potential;
    std::string Ranking;
    std::string Teams;
    std::string Report;
};

// "No. 3 Point Guard, No. 12 Overall", from the two-letter position and both ranks
// (0 is no rank); empty without either rank.
std::string RankingLine(std::string_view position, int posRank, int top50Rank);

// The card filled from a row of the regional list (its cells as the list wrote them,
// the Id first): nothing when the Id cell is not a whole number or the recruit is
// gone, so the card keeps what it showed.
std::optional<RecruitCard> RegionalRecruitCard(Game& game, const std::vector<std::string>& row);
// The same from a row of the top recruits list.
std::optional<RecruitCard> TopRecruitCard(Game& game, const std::vector<std::string>& row);
// The card of a recruit on the player's board, by the board row's Id cell.
std::optional<RecruitCard> BoardRecruitCard(Game& game, std::string_view idCell);
// The card of a recruit in the national signings list (or another shared list that
// names recruits), by his Id.
std::optional<RecruitCard> SignedRecruitCard(Game& game, int id);
