#pragma once
// Helpers of the save-store tests: file bytes, an independent cipher, database contents.

#include <string>

#include "cipher/FileBytes.h"
#include "cipher/ReferenceRc4.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace save_test {

using cipher_test::ReadFile;
using cipher_test::WriteFile;

// The save-file cipher done by the test's own RC4, not by the game's library.
inline std::string IndependentCipher(const std::string& key, const std::string& bytes) {
    return cipher_test::XorRekeyed(cipher_test::KeyOf(key), bytes);
}

// Every row of every table as text, in a stable order: equal snapshots mean equal content.
inline std::string Snapshot(Database& db) {
    std::string out;
    for (const auto& table : db.Tables()) {
        out += "[" + table + "]\n";
        Recordset rs =
            db.Query("SELECT * FROM " + Database::QuoteIdentifier(table) + " ORDER BY rowid");
        for (; !rs.Eof(); rs.MoveNext()) {
            for (int i = 0; i < rs.FieldCount(); ++i)
                out += (rs[i].IsNull() ? std::string("NULL") : rs[i].AsText()) + "|";
            out += "\n";
        }
    }
    return out;
}

}  // namespace save_test
