#pragma once
#include <string>
#include <unordered_map>

class Game;

// The template's first and last names. The pools' ids are contiguous from 1; a name
// is drawn by id from 1 to the pool's size less one, as the game always drew them.
// A name once read is remembered for the pool's life: a league's rosters draw each
// name many times.
class NamePool {
public:
    explicit NamePool(Game& game);

    struct Name {
        std::string first;
        std::string last;
        std::string Full() const { return first + " " + last; }
        // "J. Smith"
        std::string Abbreviated() const { return first.substr(0, 1) + ". " + last; }
    };
    // Draws a first name, then a last name.
    Name Draw();
    // Reads both pools whole now: a run that draws many names (a league's rosters)
    // meets most of them anyway, and one read is cheaper than a look-up per name.
    void ReadWhole();

private:
    std::string DrawFrom(const char* sql, int size, const char* pool,
                         std::unordered_map<int, std::string>& known);
    void ReadWhole(const char* sql, std::unordered_map<int, std::string>& known);

    Game& game_;
    std::unordered_map<int, std::string> firstNames_;
    std::unordered_map<int, std::string> lastNames_;
    int firstCount_ = 0;
    int lastCount_ = 0;
};
