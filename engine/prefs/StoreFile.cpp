#include "engine/prefs/StoreFile.h"

#include "engine/prefs/Sqlite.h"

#include <sqlite3.h>

#include <array>
#include <ctime>
#include <string_view>

namespace engine::prefs {
namespace {

// The value column has no declared type, so SQLite keeps each value in the storage class it
// was bound with (INTEGER, REAL or TEXT) and never converts between them.
constexpr const char* kCreateTable = R"sql(
    CREATE TABLE IF NOT EXISTS prefs (
        key   TEXT PRIMARY KEY NOT NULL,
        kind  INTEGER NOT NULL,
        value
    ) WITHOUT ROWID;
)sql";

constexpr std::string_view kExpectedColumns = "key,kind,value";

constexpr std::array<std::string_view, 3> kSideFileSuffixes = {"-wal", "-shm", "-journal"};

bool describesContents(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%S", &local);
    return text.data();
}

bool taken(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path out = path;
    out += suffix;
    return out;
}

// A name for the file and each of its side files that none of them uses yet.
std::filesystem::path freeAsideName(const std::filesystem::path& file) {
    const std::filesystem::path stem = withSuffix(file, ".corrupt-" + timeStamp());
    for (int counter = 1;; ++counter) {
        const std::filesystem::path candidate =
            counter == 1 ? stem : withSuffix(stem, "-" + std::to_string(counter));
        bool free = !taken(candidate);
        for (const std::string_view suffix : kSideFileSuffixes) free = free && !taken(withSuffix(candidate, suffix));
        if (free) return candidate;
    }
}

FileCheck checkContents(sqlite3* db) {
    // Reads every page: garbage, a truncated file and damaged pages all show up here.
    const std::string integrity = queryText(db, "PRAGMA integrity_check(1)");
    // The report starts with a "*** in database main ***" heading line; the last line is the finding.
    if (integrity != "ok")
        return {FileCheck::State::Invalid, "damaged: " + integrity.substr(integrity.find_last_of('\n') + 1)};

    const std::int64_t objects = queryInt(db, "SELECT count(*) FROM sqlite_schema");
    const std::int64_t version = queryInt(db, "PRAGMA user_version");
    if (objects == 0 && version == 0) return {FileCheck::State::Empty, {}};

    const std::string columns =
        queryText(db, "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('prefs') ORDER BY cid)");
    if (columns.empty()) return {FileCheck::State::Invalid, "an SQLite database without a 'prefs' table"};
    if (columns != kExpectedColumns)
        return {FileCheck::State::Invalid, "its 'prefs' table has the columns (" + columns + "), expected (" +
                                               std::string(kExpectedColumns) + ")"};
    if (version != kSchemaVersion)
        return {FileCheck::State::Invalid, "schema version " + std::to_string(version) + ", this build reads version " +
                                               std::to_string(kSchemaVersion)};
    return {FileCheck::State::Ready, {}};
}

}  // namespace

FileCheck checkFile(sqlite3* db) {
    try {
        return checkContents(db);
    } catch (const SqliteError& error) {
        if (!describesContents(error.code())) throw;
        return {FileCheck::State::Invalid, error.what()};
    }
}

void createSchema(sqlite3* db) {
    try {
        const std::string sql = std::string("BEGIN IMMEDIATE;") + kCreateTable +
                                "PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
        execute(db, sql.c_str());
    } catch (const SqliteError&) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);  // leave no transaction open
        throw;
    }
}

std::filesystem::path moveAside(const std::filesystem::path& file, std::error_code& error) {
    const std::filesystem::path aside = freeAsideName(file);
    std::filesystem::rename(file, aside, error);
    if (error) return {};
    // A journal left beside the file belongs to it: SQLite would replay it into a new store.
    for (const std::string_view suffix : kSideFileSuffixes) {
        const std::filesystem::path side = withSuffix(file, suffix);
        if (!taken(side)) continue;
        std::filesystem::rename(side, withSuffix(aside, suffix), error);
        if (error) return {};
    }
    return aside;
}

}  // namespace engine::prefs
