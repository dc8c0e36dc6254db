#pragma once
// One Player or ScrubPlayer row written straight into a test database, shaped as a
// case needs (a thin roster, a hurt starter, a redshirting freshman): a case sets the
// columns it is about and the rest keep a plain junior's values, or the table's
// defaults.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

class PlayerRow {
public:
    // A junior point guard of the school rated 50 everywhere the row is rated as a
    // whole, with an average reach and mind; his skill ratings keep the table's zero.
    explicit PlayerRow(const std::string& team) {
        Set("Team", team);
        Position(1);
        Overall(50);
        Year("Junior");
        Set("Potential", 50);
        Set("Reach", 60);
        Set("Intelligence", 60);
    }

    // Without an Id the row takes the next free one of its table.
    PlayerRow& Id(int id) { return Set("Id", id); }
    PlayerRow& Name(const std::string& name) { return Set("Name", name); }
    PlayerRow& Position(int position) { return Set("PlayerPosition", position); }
    PlayerRow& Overall(double overall) { return Set("Overall", overall); }
    PlayerRow& Year(const std::string& year) { return Set("PlayerYear", year); }

    // Any other column; a later value replaces an earlier one.
    PlayerRow& Set(const std::string& column, Value value) {
        for (auto& [name, held] : columns_)
            if (name == column) {
                held = std::move(value);
                return *this;
            }
        columns_.emplace_back(column, std::move(value));
        return *this;
    }

    // Writes a Player row; unless the case sets them, a league player also has a GPA
    // of 3.0 and his own scout sees him as he is. Returns his Id.
    int Insert(Database& db) const {
        PlayerRow row = *this;
        if (!Has("GPA")) row.columns_.emplace_back("GPA", 3.0);
        if (!Has("ScoutOverall")) row.columns_.emplace_back("ScoutOverall", Get("Overall"));
        return row.InsertInto(db, "Player");
    }

    // Writes a background player's ScrubPlayer row. Returns his Id.
    int InsertScrub(Database& db) const { return PlayerRow(*this).InsertInto(db, "ScrubPlayer"); }

private:
    bool Has(const std::string& column) const {
        for (const auto& held : columns_)
            if (held.first == column) return true;
        return false;
    }
    PlayerRow& SetIfUnset(const std::string& column, Value value) {
        return Has(column) ? *this : Set(column, std::move(value));
    }

    // The table name is one of the two above, never data.
    int InsertInto(Database& db, const std::string& table) {
        if (!Has("Id"))
            Id(static_cast<int>(
                db.Scalar("SELECT coalesce(max(Id), 0) + 1 FROM " + table).AsInt()));
        const int id = static_cast<int>(Get("Id").AsInt());
        SetIfUnset("Name", "Player " + std::to_string(id));
        SetIfUnset("AbbrName", "P. " + std::to_string(id));
        std::string names, marks;
        Params values;
        for (const auto& [name, value] : columns_) {
            names += (names.empty() ? "" : ", ") + name;
            marks += marks.empty() ? "?" : ", ?";
            values.push_back(value);
        }
        db.Execute("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")", values);
        return id;
    }
    const Value& Get(const std::string& column) const {
        for (const auto& held : columns_)
            if (held.first == column) return held.second;
        throw std::logic_error("no column " + column);
    }

    std::vector<std::pair<std::string, Value>> columns_;
};
