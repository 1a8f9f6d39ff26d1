/*
 * Wraps SQLite's C calls so that handles free themselves and failed result codes become
 * SqliteError. Opening and preparing both put the raw handle into its owner before looking at the
 * result code, so a throw still releases it. The single-value queries prepare a statement, step it
 * once, read column 0 and finalize it on return. The connection travels beside each statement
 * because the error text is read from the connection.
 */
#include "engine/prefs/Sqlite.h"

#include <sqlite3.h>

namespace engine::prefs {
namespace {

// The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff
// gives 10, SQLITE_IOERR. The message is copied into the exception before unwinding can close db.
[[noreturn]] void fail(sqlite3* db, int rc) { throw SqliteError(rc & 0xff, lastError(db)); }

Statement prepareWith(sqlite3* db, std::string_view sql, unsigned flags) {
    sqlite3_stmt* raw = nullptr;
    // The length is passed because a string_view need not end in a zero byte. With a null tail
    // pointer, only the first statement in sql is compiled.
    const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), flags, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) fail(db, rc);
    return statement;
}

// Steps to the first row; returns the statement positioned on it, or empty without a row.
Statement firstRow(sqlite3* db, std::string_view sql) {
    Statement statement = prepare(db, sql);
    return nextRow(db, statement.get()) ? std::move(statement) : Statement();
}

}  // namespace

void CloseConnection::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteError::SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

Connection openConnection(const std::string& location) {
    sqlite3* raw = nullptr;
    // The store is used from one thread, so SQLite's own mutexes would only cost time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(location.c_str(), &raw, flags, nullptr);
    Connection db(raw);  // SQLite hands out a handle even on failure; it must be closed too
    if (rc != SQLITE_OK) fail(db.get(), rc);
    return db;
}

Connection openReadOnly(const std::string& file, bool immutable) {
    // A file: URI, with every byte that could end the path or start a parameter escaped.
    std::string uri = "file:";
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : file) {
        // Without the unsigned cast, a byte above 0x7f could be negative and index outside kHex. A
        // file named "a b?" becomes "a%20b%3F".
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '%' || byte == '?' || byte == '#' || byte < 0x21 || byte >= 0x7f) {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        } else {
            uri += c;
        }
    }
    uri += immutable ? "?immutable=1" : "?mode=ro";
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(uri.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) fail(db.get(), rc);
    return db;
}

Statement prepare(sqlite3* db, std::string_view sql) { return prepareWith(db, sql, 0); }

Statement prepareKept(sqlite3* db, std::string_view sql) { return prepareWith(db, sql, SQLITE_PREPARE_PERSISTENT); }

bool nextRow(sqlite3* db, sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail(db, rc);
    return false;
}

void execute(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(db, rc);
}

std::string queryText(sqlite3* db, std::string_view sql) {
    const Statement row = firstRow(db, sql);
    if (!row) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 0));
    // The byte count is taken after the text call, so it measures the UTF-8 form. An SQL NULL
    // gives a null pointer and so an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row.get(), 0))) : std::string();
}

std::int64_t queryInt(sqlite3* db, std::string_view sql) {
    const Statement row = firstRow(db, sql);
    return row ? sqlite3_column_int64(row.get(), 0) : 0;
}

std::string lastError(sqlite3* db) {
    // sqlite3_open_v2 leaves the handle null when it cannot allocate the connection.
    if (!db) return "out of memory";
    return sqlite3_errmsg(db);
}

}  // namespace engine::prefs
