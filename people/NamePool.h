#pragma once
#include <string>

class Game;

// The template's first and last names. The pools' ids are contiguous from 1; a name
// is drawn by id from 1 to the pool's size less one, as the game always drew them.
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

private:
    std::string DrawFrom(const char* sql, int size, const char* pool);

    Game& game_;
    int firstCount_ = 0;
    int lastCount_ = 0;
};
