#pragma once
// The player's preferences: typed values (32-bit int, 32-bit float, string) by key, kept in
// one SQLite file, prefs.sqlite in the data folder.
//
// Durability: every set is its own committed transaction in a WAL journal with synchronous
// NORMAL: the commit is written to the journal before the set returns, so a value whose set
// returned true survives a kill of the process, and a kill at any moment leaves a file that
// SQLite recovers on the next open. The commit is not synced to the disk, which is what
// kept a set off the frame's budget; sync() does that, and the store calls it when the app
// is paused (a phone may then end it without warning) and when it quits. Reads come
// from a copy of the values loaded at open and kept current by the sets: a read costs a map
// lookup and no file locking, so game code may read settings whenever it likes.
//
// Damage: a file that is not a store (not SQLite, damaged or truncated, another program's
// database, a schema version this build does not read) is renamed to
// prefs.sqlite.corrupt-<time>, with its side files, one warning line says why, and the store
// starts empty.
//
// Failure to reach the file does not throw: a game that cannot save its settings should
// still start. A store that can be read but not written (a read-only file or folder, a full
// disk, a side file that cannot be made) is opened read-only: its values are loaded and one
// warning names the path and the reason. If the data folder cannot be created, or the file
// cannot be read at all, one error line says so. Either way the store then runs for the
// session in memory: persistent() is false, sets hold until exit and return false. A set
// that fails later logs an error and returns false; its value still holds for the session.
//
// Main thread only. Other processes may open the same file before or after this one; two at
// once keep the file sound (SQLite's locks and a short busy timeout), and each reads the
// values it loaded plus its own sets.
#include "engine/core/WorldSystem.h"
#include "engine/prefs/Sqlite.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A world system only to hear of pause and quit; it has no part in the frame.
class PreferenceStore : public WorldSystem {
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

    // Syncs the committed sets to the disk, so that they also outlive a power cut. Costs a
    // disk flush: called at pause and quit, not per set.
    void sync();
    void appPaused(World&, bool paused) override;
    void appQuitting(World&) override;

    // $XDG_DATA_HOME/knockout, else $HOME/.local/share/knockout, else knockout in the
    // working folder.
    static std::filesystem::path defaultDataDir(std::string_view appFolder);

    const std::filesystem::path& file() const { return file_; }
    // False when the values live in memory only (see above).
    bool persistent() const { return db_ != nullptr; }

private:
    using Value = std::variant<int, float, std::string>;

    prefs::Connection openFile(const std::filesystem::path& dataDir);
    prefs::Connection openAfterMovingAside(const std::string& problem);
    // After the file could not be opened for writing: loads what it holds, if it can be read.
    void loadReadOnly(const std::string& reason);
    void load(sqlite3* db);
    const Value* find(std::string_view key) const;
    bool write(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;  // what the file holds, plus failed sets
    prefs::Connection db_;  // empty when in memory; declared first, so it is closed last
    prefs::Statement replace_;
};

}  // namespace engine
