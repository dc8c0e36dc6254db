/*
 * Draws random first and last names from the template's FName and LName tables by id. Each name
 * read is kept in a per-pool map, so a later draw of the same id skips the database. The
 * constructor counts both tables once. ReadWhole may fill the maps up front, and Draw then queries
 * only for ids not already known.
 */
#include "people/NamePool.h"

#include <stdexcept>

#include "platform/Game.h"

NamePool::NamePool(Game& game) : game_(game) {
    // Counted once here: rows added to FName or LName later are never drawn by this pool.
    firstCount_ = static_cast<int>(game.Db().Scalar("SELECT count(*) FROM FName").AsInt());
    lastCount_ = static_cast<int>(game.Db().Scalar("SELECT count(*) FROM LName").AsInt());
}

std::string NamePool::DrawFrom(const char* sql, int size, const char* pool,
                               std::unordered_map<int, std::string>& known) {
    const int id = game_.Rng.Int(static_cast<float>(size - 1), 1);
    if (const auto it = known.find(id); it != known.end()) return it->second;
    const Value name = game_.Db().Scalar(sql, {id});
    if (name.IsNull())
        throw std::runtime_error(std::string("The name pool ") + pool + " has no name with Id " +
                                 std::to_string(id));
    return known.emplace(id, name.AsText()).first->second;
}

void NamePool::ReadWhole(const char* sql, std::unordered_map<int, std::string>& known) {
    // A name left empty stays unknown: drawing it fails as a look-up would.
    game_.Db().ForEach(sql, {}, [&](const RowView& r) {
        if (!r[1].IsNull()) known.emplace(static_cast<int>(r.Int(0)), r.Text(1));
    });
}

void NamePool::ReadWhole() {
    ReadWhole("SELECT Id, FirstName FROM FName", firstNames_);
    ReadWhole("SELECT Id, LastName FROM LName", lastNames_);
}

NamePool::Name NamePool::Draw() {
    Name name;
    name.first =
        DrawFrom("SELECT FirstName FROM FName WHERE Id = ?", firstCount_, "FName", firstNames_);
    name.last =
        DrawFrom("SELECT LastName FROM LName WHERE Id = ?", lastCount_, "LName", lastNames_);
    return name;
}
