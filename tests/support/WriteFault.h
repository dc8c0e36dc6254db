#pragma once
// A database that fails on demand at one chosen row write, as a full disk or a damaged
// page would make it fail, to check that a step is whole or not at all.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/Database.h"

// One row written, as the engine reports it: inserted, updated or deleted, and where.
struct RowWrite {
    int kind = 0;  // SQLITE_INSERT, SQLITE_UPDATE or SQLITE_DELETE
    std::string table;
    int nth = 0;  // the how-manieth write of its kind on its table in the run, from 1
};

// Every row write `run` makes on the tables of `db`, in order. (A DELETE without WHERE
// that empties a table whole is reported row by row only on a table whose rows the
// database watches for a reader; elsewhere the engine empties it without a word.)
std::vector<RowWrite> RecordRowWrites(Database& db, const std::function<void()>& run);

// While it lives, the write `at` (counted from the fault's making) fails on `db`.
class WriteFault {
public:
    WriteFault(Database& db, const RowWrite& at);
    ~WriteFault();
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;

private:
    Database& db_;
};

// Every table's rows, in order, as one text: two equal digests are two equal databases.
std::string DatabaseDigest(Database& db);
