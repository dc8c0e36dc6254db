#pragma once
// Helpers of the save-store tests: file bytes, an independent cipher, database contents.

#include <signal.h>
#include <sys/resource.h>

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

// A disk with room for `bytes` more in any one file, as a full disk looks to the game: a
// write past it fails. The limit lasts as long as the object.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
};

}  // namespace save_test
