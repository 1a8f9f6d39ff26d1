#pragma once
// The on-disk shape of the preference store: its schema, how an existing file is judged, and
// how a file that is not a store is put aside so that the player's game still starts.
#include <filesystem>
#include <string>
#include <system_error>

struct sqlite3;

namespace engine::prefs {

// Kept in PRAGMA user_version; raise it when the table changes.
inline constexpr int kSchemaVersion = 1;

struct FileCheck {
    enum class State {
        Ready,    // a store of our schema
        Empty,    // a new or zero-length file: nothing in it yet
        Invalid,  // not a store; problem says why
    };
    State state = State::Empty;
    std::string problem;
};

// Reads the whole file (integrity check, schema, version). Throws SqliteError only for
// failures that say nothing about the contents (locked by another process, I/O errors).
FileCheck checkFile(sqlite3* db);

// Creates the table and stamps the version, in one transaction.
void createSchema(sqlite3* db);

// Renames file and its -wal, -shm and -journal side files to "<file>.corrupt-<local time>",
// adding "-2", "-3", ... if that name is taken. Returns the new name of the file.
std::filesystem::path moveAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace engine::prefs
