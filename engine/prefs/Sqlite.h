#pragma once
// Owning handles and a few calls over SQLite's C interface. Only the preference store speaks
// SQLite, so this stays inside engine/prefs and keeps sqlite3.h out of the public header.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

struct CloseConnection {
    void operator()(sqlite3* db) const;
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// A failed SQLite call: the primary result code (SQLITE_NOTADB, SQLITE_BUSY, ...) and
// SQLite's own message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);
    int code() const { return code_; }

private:
    int code_;
};

// Opens for reading and writing, creating the file if it is absent; ":memory:" works too.
Connection openConnection(const std::string& location);
// Opens a file for reading only. `immutable` also skips the locks and the journal's side
// files, for a store whose folder cannot even hold them: what it reads is the main file alone.
Connection openReadOnly(const std::string& file, bool immutable);
Statement prepare(sqlite3* db, std::string_view sql);
// A statement kept for the connection's lifetime (SQLite plans for reuse).
Statement prepareKept(sqlite3* db, std::string_view sql);
// Steps to the next row: true on a row, false when done.
bool nextRow(sqlite3* db, sqlite3_stmt* statement);
// Runs one or more statements that return no rows.
void execute(sqlite3* db, const char* sql);
// The first column of the first row as text or as an integer ("" or 0 without a row).
std::string queryText(sqlite3* db, std::string_view sql);
std::int64_t queryInt(sqlite3* db, std::string_view sql);
// SQLite's message for the connection's most recent failure.
std::string lastError(sqlite3* db);

}  // namespace engine::prefs
