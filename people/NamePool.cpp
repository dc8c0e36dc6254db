#include "people/NamePool.h"

#include <stdexcept>

#include "platform/Game.h"

NamePool::NamePool(Game& game) : game_(game) {
    firstCount_ = static_cast<int>(game.Db().Scalar("SELECT count(*) FROM FName").AsInt());
    lastCount_ = static_cast<int>(game.Db().Scalar("SELECT count(*) FROM LName").AsInt());
}

std::string NamePool::DrawFrom(const char* sql, int size, const char* pool) {
    const int id = game_.Rng.Int(static_cast<float>(size - 1), 1);
    const Value name = game_.Db().Scalar(sql, {id});
    if (name.IsNull())
        throw std::runtime_error(std::string("The name pool ") + pool + " has no name with Id " +
                                 std::to_string(id));
    return name.AsText();
}

NamePool::Name NamePool::Draw() {
    Name name;
    name.first = DrawFrom("SELECT FirstName FROM FName WHERE Id = ?", firstCount_, "FName");
    name.last = DrawFrom("SELECT LastName FROM LName WHERE Id = ?", lastCount_, "LName");
    return name;
}
