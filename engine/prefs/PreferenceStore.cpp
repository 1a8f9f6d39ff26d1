#include "engine/prefs/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/StoreFile.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite";
// Long enough to wait out another process's commit; only two games sharing one file wait.
constexpr int kBusyTimeoutMs = 1000;

// How a value is stored in the kind column. Never renumber: files keep these.
constexpr int kIntKind = 1;
constexpr int kFloatKind = 2;
constexpr int kStringKind = 3;

// Resets a kept statement when a call leaves, dropping its bindings: the next call starts
// clean and no bound key outlives the view it came from.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC: the text outlives the step, and StatementUse unbinds it afterwards.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// A row as written by write(); nothing for a row this code never writes.
std::optional<std::variant<int, float, std::string>> readValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int(row, 1)) {
    case kIntKind: {
        const std::int64_t held = sqlite3_column_int64(row, 2);
        if (type == SQLITE_INTEGER && held >= std::numeric_limits<int>::min() && held <= std::numeric_limits<int>::max())
            return static_cast<int>(held);
        break;
    }
    case kFloatKind:
        // SQLite cannot hold a NaN and binds it as NULL.
        if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, 2));
        break;
    case kStringKind:
        if (type == SQLITE_TEXT) return columnText(row, 2);
        break;
    default: break;
    }
    return std::nullopt;
}

void prepareForWrites(sqlite3* db, bool fresh) {
    // WAL: a commit appends to the journal instead of rewriting pages in place, and with NORMAL
    // it is written but not synced, so a set costs a write and no disk flush; the process may
    // die at any time after it. sync() flushes at pause and quit. Where WAL is not possible
    // the rollback journal stays, and only FULL keeps that sound.
    const std::string mode = prefs::queryText(db, "PRAGMA journal_mode = WAL");
    prefs::execute(db, mode == "wal" ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
    if (fresh) prefs::createSchema(db);
}

// Flushes one file to the disk if it exists; false if it exists and cannot be flushed.
bool flushToDisk(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

prefs::Connection connect(const std::filesystem::path& file) {
    prefs::Connection db = prefs::openConnection(file.string());
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    return db;
}

void keepInMemory(const std::string& reason) {
    Log::error(reason + "; preferences are kept in memory for this session only");
}

constexpr const char* kSessionOnly = "; changes are kept for this session only";

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path dataDir) : file_(dataDir / kFileName) {
    std::string unwritable;
    try {
        db_ = openFile(dataDir);
        if (db_) replace_ = prefs::prepareKept(db_.get(), "REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    } catch (const prefs::SqliteError& failure) {
        replace_.reset();
        db_.reset();
        unwritable = failure.what();
    }
    if (!unwritable.empty()) loadReadOnly(unwritable);
}

void PreferenceStore::loadReadOnly(const std::string& reason) {
    const std::string cannotWrite = "the preference store " + file_.string() + " cannot be written (" + reason + ")";
    // Opening for writing may have failed after the values were read (a full disk refusing
    // the journal); they stay.
    if (!values_.empty()) {
        Log::warning(cannotWrite + "; its values are loaded" + kSessionOnly);
        return;
    }
    std::string readFailure;
    // Read-only with the journal first (it may hold the latest sets); the main file alone
    // when not even the side files can be made or read (a read-only folder, a -wal folder).
    for (const bool immutable : {false, true}) {
        try {
            prefs::Connection db = prefs::openReadOnly(file_.string(), immutable);
            const prefs::FileCheck check = prefs::checkFile(db.get());
            if (check.state == prefs::FileCheck::State::Invalid) {
                readFailure = "not a preference store: " + check.problem;
                break;  // nothing to load, and a store that cannot be written cannot be moved aside
            }
            if (check.state == prefs::FileCheck::State::Ready) load(db.get());
            Log::warning(cannotWrite + "; its values are loaded read-only" + kSessionOnly);
            return;
        } catch (const prefs::SqliteError& failure) {
            if (readFailure.empty()) readFailure = failure.what();
        }
    }
    keepInMemory("cannot open the preference store " + file_.string() + ": " + reason +
                 (readFailure.empty() || readFailure == reason ? "" : "; reading it: " + readFailure));
}

prefs::Connection PreferenceStore::openFile(const std::filesystem::path& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        keepInMemory("cannot create the data folder " + dataDir.string() + ": " + error.message());
        return {};
    }
    prefs::Connection db = connect(file_);
    // Until the file is known to be ours, closing must not fold a journal into it: a file
    // that is moved aside keeps its side files as they were found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const prefs::FileCheck check = prefs::checkFile(db.get());
    if (check.state == prefs::FileCheck::State::Invalid) {
        db.reset();  // closed before its file is renamed
        return openAfterMovingAside(check.problem);
    }
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (check.state == prefs::FileCheck::State::Ready) load(db.get());
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        Log::warning("the preference store " + file_.string() + " is read-only; its values are loaded" +
                     kSessionOnly);
        return {};
    }
    prepareForWrites(db.get(), check.state == prefs::FileCheck::State::Empty);
    return db;
}

prefs::Connection PreferenceStore::openAfterMovingAside(const std::string& problem) {
    const std::string what = "the preference store " + file_.string() + " is not usable (" + problem + ")";
    std::error_code error;
    const std::filesystem::path aside = prefs::moveAside(file_, error);
    if (error) {
        keepInMemory(what + " and cannot be moved aside: " + error.message());
        return {};
    }
    Log::warning(what + "; moved it to " + aside.filename().string() + " and starting with defaults");
    prefs::Connection db = connect(file_);
    prepareForWrites(db.get(), true);
    return db;
}

void PreferenceStore::load(sqlite3* db) {
    const prefs::Statement rows = prefs::prepare(db, "SELECT key, kind, value FROM prefs");
    int ignored = 0;
    while (prefs::nextRow(db, rows.get())) {
        if (std::optional<Value> value = readValue(rows.get())) {
            values_.insert_or_assign(columnText(rows.get(), 0), std::move(*value));
        } else {
            ++ignored;
        }
    }
    if (ignored > 0)
        Log::warning("the preference store " + file_.string() + " has " + std::to_string(ignored) +
                     " values of an unknown kind; they read as absent");
}

int PreferenceStore::getInt(std::string_view key, int fallback) const {
    const Value* value = find(key);
    const int* held = value ? std::get_if<int>(value) : nullptr;
    return held ? *held : fallback;
}

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
    const Value* value = find(key);
    const float* held = value ? std::get_if<float>(value) : nullptr;
    return held ? *held : fallback;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    const Value* value = find(key);
    const std::string* held = value ? std::get_if<std::string>(value) : nullptr;
    return held ? *held : std::string(fallback);
}

bool PreferenceStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

bool PreferenceStore::setInt(std::string_view key, int value) { return write(key, value); }
bool PreferenceStore::setFloat(std::string_view key, float value) { return write(key, value); }
bool PreferenceStore::setString(std::string_view key, std::string_view value) {
    return write(key, std::string(value));
}

const PreferenceStore::Value* PreferenceStore::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool PreferenceStore::write(std::string_view key, Value value) {
    bool saved = false;
    if (db_) {
        sqlite3_stmt* const statement = replace_.get();
        const StatementUse use(statement);
        bindText(statement, 1, key);
        if (const int* held = std::get_if<int>(&value)) {
            sqlite3_bind_int(statement, 2, kIntKind);
            sqlite3_bind_int(statement, 3, *held);
        } else if (const float* real = std::get_if<float>(&value)) {
            sqlite3_bind_int(statement, 2, kFloatKind);
            sqlite3_bind_double(statement, 3, *real);  // a float is exact as a double
        } else {
            sqlite3_bind_int(statement, 2, kStringKind);
            bindText(statement, 3, std::get<std::string>(value));
        }
        // Outside a transaction the statement commits (and syncs) on its own.
        saved = sqlite3_step(statement) == SQLITE_DONE;
        if (!saved)
            Log::error("cannot save preference '" + std::string(key) + "' to " + file_.string() + ": " +
                       prefs::lastError(db_.get()));
    }
    values_.insert_or_assign(std::string(key), std::move(value));
    return saved;
}

void PreferenceStore::sync() {
    if (!db_) return;
    // Moves what it can of the journal into the main file (a reader elsewhere may hold some
    // back), then flushes both files: every committed set is then on the disk.
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    std::filesystem::path journal = file_;
    journal += "-wal";
    if (!flushToDisk(journal) || !flushToDisk(file_))
        Log::error("cannot sync the preference store " + file_.string() + " to the disk: " + std::strerror(errno));
}

void PreferenceStore::appPaused(World&, bool paused) {
    if (paused) sync();
}

void PreferenceStore::appQuitting(World&) { sync(); }

std::filesystem::path PreferenceStore::defaultDataDir(std::string_view appFolder) {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / appFolder;
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / appFolder;
    return std::filesystem::path(appFolder);
}

}  // namespace engine
