#pragma once
// The player's preferences: typed values (32-bit int, 32-bit float, string) by key, kept in
// one SQLite file, prefs.sqlite in the data folder.
//
// Durability: every set is its own committed transaction in a WAL journal with synchronous
// FULL, so a value whose set returned true survives a kill of the process (and a power cut),
// and a kill at any moment leaves a file that SQLite recovers on the next open. Reads come
// from a copy of the values loaded at open and kept current by the sets: a read costs a map
// lookup and no file locking, so game code may read settings whenever it likes.
//
// Damage: a file that is not a store (not SQLite, damaged or truncated, another program's
// database, a schema version this build does not read) is renamed to
// prefs.sqlite.corrupt-<time>, with its side files, one warning line says why, and the store
// starts empty.
//
// Failure to reach the file does not throw: a game that cannot save its settings should
// still start. If the data folder cannot be created, or the file cannot be opened, read or
// written (a read-only file keeps its values readable), one error line names the path and
// SQLite's reason, and the store runs for the session in memory: persistent() is false, sets
// hold until exit and return false. A set that fails later logs an error and returns false;
// its value still holds for the session.
//
// Main thread only. Other processes may open the same file before or after this one; two at
// once keep the file sound (SQLite's locks and a short busy timeout), and each reads the
// values it loaded plus its own sets.
#include "engine/prefs/Sqlite.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    // Creates the folder if needed and opens (or creates) prefs.sqlite in it.
    explicit PreferenceStore(std::filesystem::path dataDir);

    // A key holds one kind at a time; reading it as another kind, or reading an absent key,
    // gives the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.f) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    bool hasKey(std::string_view key) const;

    // True once the value is committed to the file. A set replaces a value of any kind.
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);

    // $XDG_DATA_HOME/knockout, else $HOME/.local/share/knockout, else knockout in the
    // working folder.
    static std::filesystem::path defaultDataDir();

    const std::filesystem::path& file() const { return file_; }
    // False when the values live in memory only (see above).
    bool persistent() const { return db_ != nullptr; }

private:
    using Value = std::variant<int, float, std::string>;

    prefs::Connection openFile(const std::filesystem::path& dataDir);
    prefs::Connection openAfterMovingAside(const std::string& problem);
    void load(sqlite3* db);
    const Value* find(std::string_view key) const;
    bool write(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;  // what the file holds, plus failed sets
    prefs::Connection db_;  // empty when in memory; declared first, so it is closed last
    prefs::Statement replace_;
};

}  // namespace engine
