#pragma once
// The player's preferences: typed values (32-bit int, 32-bit float, string) by key, kept in
// one SQLite file, prefs.sqlite in the data folder.
//
// Durability: every set is its own committed transaction in a WAL journal with synchronous
// FULL, so a value whose set returned survives a kill of the process (and a power cut), and a
// kill at any moment leaves a file that SQLite recovers on the next open.
//
// Damage: a file that is not a store (not SQLite, damaged or truncated, another program's
// database, a schema version this build does not read) is renamed to
// prefs.sqlite.corrupt-<time>, with its side files, one warning line says why, and the store
// starts empty.
//
// Failure to reach the file never throws: a game that cannot save its settings should still
// start. If the data folder cannot be created or the file cannot be opened or read, one error
// line names the path and the reason and the store keeps its values in memory for the session
// (persistent() is false). A read-only file stays readable, and its sets fail. A set that
// fails logs an error and returns false. Only if SQLite cannot even open an in-memory
// database does the constructor throw (std::runtime_error).
//
// Main thread only. Other processes may open the same file before, after or alongside this
// one: SQLite's file locks and a short busy timeout keep them apart.
#include "engine/prefs/Sqlite.h"

#include <filesystem>
#include <optional>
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

    // Written through before returning true; a set replaces a value of any kind.
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);

    // $XDG_DATA_HOME/knockout, else $HOME/.local/share/knockout, else knockout in the
    // working folder.
    static std::filesystem::path defaultDataDir();

    const std::filesystem::path& file() const { return file_; }
    // False when the values live in memory only (see above).
    bool persistent() const { return persistent_; }

private:
    using Value = std::variant<int, float, std::string>;

    prefs::Connection openFile();
    prefs::Connection openAfterMovingAside(const std::string& problem);
    std::optional<Value> find(std::string_view key) const;
    bool store(std::string_view key, const Value& value);

    std::filesystem::path dataDir_;
    std::filesystem::path file_;
    bool persistent_ = false;
    prefs::Connection db_;  // declared before the statements, so it is closed after them
    prefs::Statement select_;
    prefs::Statement replace_;
};

}  // namespace engine
