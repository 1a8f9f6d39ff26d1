/*
 * Exercises the SQLite-backed preference store through its public calls and through the files it
 * leaves on disk. Values are written, the store is closed or its process killed, and a new store
 * on the same folder must read them back. Other tests hand it damaged, foreign, unwritable or
 * impossible files and check the single log line, what happens to the file, and whether sets are
 * saved or merely held in memory. Every fixture test has its own temporary folder. Forked children
 * end with _exit, so they never run on into the test program's own shutdown.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

// The variant's current alternative decides which typed set and get the helpers use.
struct Entry {
    std::string key;
    Value value;
};

// Passes on the store's own result, which is false when a value is held in memory but not saved.
bool setValue(PreferenceStore& store, const Entry& entry) {
    if (const int* i = std::get_if<int>(&entry.value)) return store.setInt(entry.key, *i);
    if (const float* f = std::get_if<float>(&entry.value)) return store.setFloat(entry.key, *f);
    return store.setString(entry.key, std::get<std::string>(entry.value));
}

// Reads the key as the entry's kind and compares exactly: floats bit for bit (NaN as NaN).
// Returns what differs, or nothing.
std::optional<std::string> mismatch(const PreferenceStore& store, const Entry& entry) {
    const std::string where = "key '" + entry.key + "': ";
    // Asked first, because a get alone cannot tell an absent key from a stored value equal to the
    // fallback.
    if (!store.hasKey(entry.key)) return where + "absent";
    if (const int* i = std::get_if<int>(&entry.value)) {
        // A fallback the test entries do not use, so a value stored as the wrong kind reads as -7
        // and shows in the message.
        const int read = store.getInt(entry.key, -7);
        if (read != *i) return where + "read " + std::to_string(read) + ", set " + std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&entry.value)) {
        const float read = store.getFloat(entry.key, -7.f);
        // Comparing bits tells -0 from 0, which == would treat as equal. A NaN equals nothing,
        // itself included, so there any NaN is accepted.
        const bool same = std::isnan(*f) ? std::isnan(read)
                                         : std::bit_cast<std::uint32_t>(read) == std::bit_cast<std::uint32_t>(*f);
        if (!same) return where + "read " + std::to_string(read) + ", set " + std::to_string(*f);
    } else {
        const std::string read = store.getString(entry.key, "fallback");
        if (read != std::get<std::string>(entry.value)) return where + "read \"" + read + "\"";
    }
    return std::nullopt;
}

void expectHolds(const PreferenceStore& store, const Entry& entry) {
    // ADD_FAILURE does not stop the test, so one run lists all the entries that differ.
    if (const std::optional<std::string> problem = mismatch(store, entry)) ADD_FAILURE() << *problem;
}

std::string readFile(const fs::path& path) {
    // Binary mode keeps every byte as it is. A file that cannot be opened reads as no bytes at
    // all.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a database file directly, as another program would.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed assertion returns from this helper only; the caller has to look at
    // HasFatalFailure() to stop as well.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // Copied before the message is freed, and checked only after the close, so a failing statement
    // does not leave the database open.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ka-prefs-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so it needs a writable buffer, and
        // dir can be set only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Has to match the file name the store uses inside its data folder.
    fs::path file() const { return dir / "prefs.sqlite"; }

    std::vector<fs::path> movedAside() const {
        std::vector<fs::path> out;
        for (const auto& item : fs::directory_iterator(dir)) {
            const std::string name = item.path().filename().string();
            // A moved database may bring its journal files along; leaving them out makes one bad
            // file count once.
            const bool sideFile = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
            if (name.starts_with("prefs.sqlite.corrupt") && !sideFile) out.push_back(item.path());
        }
        return out;
    }

    fs::path dir;
};

TEST_F(PreferenceStoreTest, RoundTripsTypedValuesAndKeepsThemAcrossReopen) {
    // Covers the limits of each kind and values that a detour through text or a plain comparison
    // would spoil. The explicit length 3 keeps the nul inside the string, which a plain literal
    // would end at.
    const std::vector<Entry> table = {
        {"zero", 0},
        {"negative", -42},
        {"int max", std::numeric_limits<int>::max()},
        {"int min", std::numeric_limits<int>::min()},
        {"half", 0.5f},
        {"negative float", -3.25f},
        {"minus zero", -0.f},
        {"float max", std::numeric_limits<float>::max()},
        {"float lowest", std::numeric_limits<float>::lowest()},
        {"float denormal", std::numeric_limits<float>::denorm_min()},
        {"one third", 1.f / 3.f},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"not a number", std::numeric_limits<float>::quiet_NaN()},
        {"empty", std::string()},
        {"name", std::string("Rocky")},
        {"unicode", std::string("Ünïcödé 拳 🥊")},
        {"embedded nul", std::string("a\0b", 3)},
        {"long", std::string(20000, 'x')},
        {"digits as text", std::string("12")},
        {"Volume", 1},
        {"volume", 2},  // keys are case-sensitive
        {"拳/🥊", 3},
        {"", std::string("empty key")},
    };
    {
        PreferenceStore store(dir);
        ASSERT_TRUE(store.persistent());
        // All sets come before the first read, so a key that overwrote another, such as 'volume'
        // over 'Volume', is caught.
        for (const Entry& entry : table) ASSERT_TRUE(setValue(store, entry)) << entry.key;
        for (const Entry& entry : table) expectHolds(store, entry);
    }
    const LogCapture log;
    // The first store was closed at the end of its block, so these values can come only from disk.
    const PreferenceStore reopened(dir);
    for (const Entry& entry : table) expectHolds(reopened, entry);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.texts().front();
}

TEST_F(PreferenceStoreTest, AbsentKeysReadDefaultsOrTheFallback) {
    PreferenceStore store(dir);
    store.setInt("present", 5);
    // Near misses of 'present': another case and a trailing space must not match it.
    for (const char* key : {"absent", "Present", "present ", ""}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store.hasKey(key));
        EXPECT_EQ(store.getInt(key), 0);
        EXPECT_EQ(store.getFloat(key), 0.f);
        EXPECT_EQ(store.getString(key), "");
        EXPECT_EQ(store.getInt(key, 9), 9);
        EXPECT_EQ(store.getFloat(key, 2.5f), 2.5f);
        EXPECT_EQ(store.getString(key, "none"), "none");
    }
}

TEST_F(PreferenceStoreTest, SetOfAnotherKindReplacesTheValue) {
    const std::vector<Value> kinds = {12, 1.5f, std::string("12")};
    std::vector<Entry> finals;
    {
        PreferenceStore store(dir);
        for (std::size_t from = 0; from < kinds.size(); ++from) {
            for (std::size_t to = 0; to < kinds.size(); ++to) {
                // Leaves 3 × 3 - 3 = 6 changes of kind, each under its own key, such as key01 for
                // int to float.
                if (from == to) continue;
                const std::string key = "key" + std::to_string(from) + std::to_string(to);
                ASSERT_TRUE(setValue(store, {key, kinds[from]}));
                ASSERT_TRUE(setValue(store, {key, kinds[to]}));
                finals.push_back({key, kinds[to]});
            }
        }
    }
    // Read through a new store, so the replacement must have reached the file and not just the
    // first store's memory.
    const PreferenceStore store(dir);
    for (const Entry& entry : finals) {
        SCOPED_TRACE(entry.key);
        expectHolds(store, entry);
        // Reading as another kind gives the fallback, never a converted value.
        if (!std::holds_alternative<int>(entry.value)) { EXPECT_EQ(store.getInt(entry.key, -1), -1); }
        if (!std::holds_alternative<float>(entry.value)) { EXPECT_EQ(store.getFloat(entry.key, -1.f), -1.f); }
        if (!std::holds_alternative<std::string>(entry.value)) { EXPECT_EQ(store.getString(entry.key, "-"), "-"); }
    }
}

// --- a kill of the writing process at any moment loses no completed set -------------------

Entry killTestEntry(int round, std::int32_t i) {
    // Key and value follow from round and i alone, so the parent can work out what the child wrote
    // from the reported number. For i = 3 the value is the int -979, for 4 the float 1, for 5 the
    // text 'value 5'.
    const std::string key = "round" + std::to_string(round) + "/" + std::to_string(i);
    switch (i % 3) {
    case 0: return {key, i * 7 - 1000};
    case 1: return {key, static_cast<float>(i) * 0.25f};
    default: return {key, "value " + std::to_string(i)};
    }
}

// One key per round that is overwritten with each i, so updates are tested beside the inserts of
// new keys.
std::string latestKey(int round) { return "round" + std::to_string(round) + "/latest"; }

// The child: sets values until killed, reporting each completed pair of sets on the pipe.
[[noreturn]] void writeUntilKilled(const fs::path& dir, int round, int reportFd) {
    try {
        PreferenceStore store(dir);
        for (std::int32_t i = 0; i < 1'000'000; ++i) {
            // Both sets must have returned true before i is reported, so every number on the pipe
            // stands for values the store has promised to keep.
            if (!setValue(store, killTestEntry(round, i)) || !store.setInt(latestKey(round), i)) _exit(3);
            if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
        }
    } catch (...) {
        // An exception must not unwind into the copy of the test program this child is running.
        _exit(2);
    }
    // Reached only if no kill came; the parent sees a normal exit and fails the test.
    _exit(0);
}

// Reads one whole number, or gives nothing at end of file or on an error. Bytes of a number cut
// short are dropped with it.
std::optional<std::int32_t> readReport(int fd) {
    std::int32_t value = 0;
    auto* bytes = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    // A pipe read may return fewer bytes than asked for, so it goes on until all four are there.
    while (got < sizeof value) {
        const ssize_t n = read(fd, bytes + got, sizeof value - got);
        // A signal that interrupts the read is not the end of the data.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        got += static_cast<std::size_t>(n);
    }
    return value;
}

TEST_F(PreferenceStoreTest, KeepsEveryCompletedSetWhenTheWriterIsKilled) {
    // Each round kills a writer on the same file, so later rounds also start from a journal
    // that a kill left behind.
    const std::vector<std::size_t> killAfter = {150, 420, 700};
    std::vector<std::vector<std::int32_t>> reported(killAfter.size());
    for (int round = 0; round < static_cast<int>(killAfter.size()); ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // Output still buffered at the fork would exist in both processes and could be printed
        // twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(dir, round, fds[1]);
        }
        // The parent must give up its copy of the write end: while it stays open, the reads after
        // the kill would never see end of file and would hang.
        close(fds[1]);
        auto& done = reported[static_cast<std::size_t>(round)];
        while (done.size() < killAfter[static_cast<std::size_t>(round)]) {
            const std::optional<std::int32_t> report = readReport(fds[0]);
            // The writer ended early; the status check below reports how.
            if (!report) break;
            done.push_back(*report);
        }
        // The writer is stopped at whatever point it has reached. Reports still in the pipe are
        // then read to the end, since those sets were completed too.
        kill(child, SIGKILL);
        while (const std::optional<std::int32_t> report = readReport(fds[0])) done.push_back(*report);
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Any exit code means the writer was not interrupted, so the round would prove nothing
        // about kills.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended on its own after " << done.size() << " sets (status " << status << ")";
        ASSERT_GE(done.size(), killAfter[static_cast<std::size_t>(round)]);

        const LogCapture log;
        const PreferenceStore store(dir);
        EXPECT_TRUE(store.persistent());
        // Recovering from a kill is routine for the store: no warning, and no file moved aside.
        EXPECT_TRUE(log.lines.empty()) << log.texts().front();
        EXPECT_TRUE(movedAside().empty());
        // Earlier rounds are checked again, as a later kill or recovery could damage what was
        // already stored.
        for (int r = 0; r <= round; ++r) {
            SCOPED_TRACE("round " + std::to_string(r));
            const auto& sets = reported[static_cast<std::size_t>(r)];
            std::vector<std::string> lost;
            for (const std::int32_t i : sets) {
                if (const auto problem = mismatch(store, killTestEntry(r, i))) lost.push_back(*problem);
            }
            EXPECT_TRUE(lost.empty()) << lost.size() << " of " << sets.size() << " completed sets lost, first: "
                                      << lost.front();
            // At least, not equal: the writer may have stored one more value and been killed
            // before reporting it. With 420 as the last report, 421 is also right.
            EXPECT_GE(store.getInt(latestKey(r), -1), sets.back());
        }
        // Later rounds build on the same file and would only repeat the failure.
        if (HasFailure()) return;
    }
}

// --- a file that is not a store is moved aside -----------------------------------------------

struct CorruptCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* reason;  // a part of the warning that says what was wrong
};

void makeGarbage(const fs::path& file) {
    std::string bytes;
    // At least 5000 bytes of changing text that does not begin with SQLite's file header.
    for (int i = 0; bytes.size() < 5000; ++i) bytes += "not a database " + std::to_string(i * 7919) + '\0';
    writeFile(file, bytes);
}

// A store of several pages, written and closed.
std::string makeStoreBytes(const fs::path& file) {
    {
        // The block closes the store before its file is read, so the bytes are those of a finished
        // database.
        PreferenceStore store(file.parent_path());
        for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    }
    std::string bytes = readFile(file);
    // 400 values of 100 characters make at least 40,000 bytes, above the 32,768 of eight pages.
    // The makers that cut or overwrite pages rely on this size.
    EXPECT_GT(bytes.size(), 8 * 4096u);
    return bytes;
}

void makeTruncated(const fs::path& file) {
    const std::string bytes = makeStoreBytes(file);
    // The extra 100 bytes put the cut inside a 4096-byte page: a file of 12 pages, 49,152 bytes,
    // is cut at 24,676.
    writeFile(file, bytes.substr(0, bytes.size() / 2 + 100));
}

// The header and the table of contents are intact; one page of values is not.
void makeDamagedPage(const fs::path& file) {
    std::string bytes = makeStoreBytes(file);
    // Overwrites 2000 bytes from offset 20,488, which is 8 bytes into the sixth page. The length
    // stays the same, so size alone gives nothing away.
    bytes.replace(5 * 4096 + 8, 2000, 2000, '\xab');
    writeFile(file, bytes);
}

void makeForeign(const fs::path& file) {
    // A sound SQLite database, but of another program: it opens without error and has to be
    // recognised by what it lacks.
    runSql(file, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('ann', 3);");
}

void makeNewerSchema(const fs::path& file) {
    { PreferenceStore(file.parent_path()).setInt("volume", 3); }
    // A real store whose version number alone is raised, so it must be turned down for its version
    // and not for damage.
    runSql(file, "PRAGMA user_version = 2;");
}

class CorruptFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsMovedAsideWithOneWarningAndTheStoreStartsFresh) {
    const CorruptCase& c = GetParam();
    c.make(file());
    // A maker's fatal failure ends only the maker; without this the test would go on with the
    // wrong file.
    if (HasFatalFailure()) return;
    // Taken before the store opens the file, to show later that it was moved without a byte
    // changed.
    const std::string original = readFile(file());
    const std::string journal = "a journal that belongs to the bad file";
    // += adds to the file name, where / would start a new path part. The journal must move with
    // its database, or the fresh store would find one that is not its own.
    writeFile(fs::path(file()) += "-wal", journal);
    {
        const LogCapture log;
        PreferenceStore store(dir);
        // An assertion, since the checks below index the first line.
        ASSERT_EQ(log.lines.size(), 1u) << ::testing::PrintToString(log.texts());
        EXPECT_EQ(log.lines[0].level, LogLevel::Warning);
        EXPECT_EQ(log.lines[0].text.find('\n'), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find(file().string()), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find(c.reason), std::string::npos) << log.lines[0].text;

        const std::vector<fs::path> aside = movedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(aside[0].filename().string().starts_with("prefs.sqlite.corrupt-"));
        // The warning also names the new file, so a player can find the old data.
        EXPECT_NE(log.lines[0].text.find(aside[0].filename().string()), std::string::npos);
        EXPECT_EQ(readFile(aside[0]), original);
        EXPECT_EQ(readFile(fs::path(aside[0]) += "-wal"), journal);

        EXPECT_TRUE(store.persistent());
        // 'volume' and 'key1' are keys that some of the makers wrote; neither may carry over into
        // the new store.
        EXPECT_FALSE(store.hasKey("volume"));
        EXPECT_FALSE(store.hasKey("key1"));
        EXPECT_EQ(store.getInt("volume"), 0);
        EXPECT_TRUE(store.setInt("volume", 8));
    }
    const LogCapture log;
    const PreferenceStore reopened(dir);
    EXPECT_EQ(reopened.getInt("volume"), 8);
    // The replacement is an ordinary store: opening it again warns of nothing and moves nothing
    // more aside.
    EXPECT_TRUE(log.lines.empty()) << log.texts().front();
    EXPECT_EQ(movedAside().size(), 1u);
}

// Each case pairs a way to spoil the file with words the warning must contain, so a file refused
// for the wrong reason fails. The last argument names the tests after their cases.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptFileTest,
    ::testing::Values(CorruptCase{"Garbage", makeGarbage, "not a database"},
                      CorruptCase{"Truncated", makeTruncated, "malformed"},
                      CorruptCase{"DamagedPage", makeDamagedPage, "damaged"},
                      CorruptCase{"ForeignDatabase", makeForeign, "without a 'prefs' table"},
                      CorruptCase{"NewerSchema", makeNewerSchema, "schema version 2"}),
    [](const ::testing::TestParamInfo<CorruptCase>& test) { return std::string(test.param.name); });

TEST_F(PreferenceStoreTest, KeepsEachFileItMovesAside) {
    // Two bad files within the same second must not overwrite one another.
    for (const std::string bytes : {"first bad file", "second bad file"}) {
        // Both files start with the same 4096 bytes and differ only in the text behind them, which
        // is cut out below to tell them apart.
        writeFile(file(), std::string(4096, '#') + bytes);
        // Making the store moves the bad file aside; the next round then overwrites the fresh file
        // left in its place.
        const PreferenceStore store(dir);
    }
    std::vector<std::string> contents;
    for (const fs::path& path : movedAside()) contents.push_back(readFile(path).substr(4096));
    // A directory is listed in no particular order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad file", "second bad file"}));
}

// --- no file can be used: the game still starts ----------------------------------------------

TEST_F(PreferenceStoreTest, KeepsValuesInMemoryWhenNoFileCanBeUsed) {
    struct Case {
        const char* name;
        fs::path dataDir;
        fs::path named;  // the path the error line must name
    };
    // A plain file where a folder is needed, and a folder where the file is needed, stop root as
    // well, which permission bits would not.
    writeFile(dir / "plain-file", "x");
    fs::create_directories(dir / "folder-store" / "prefs.sqlite");
    const std::vector<Case> cases = {
        {"data folder below a file", dir / "plain-file" / "knockout", dir / "plain-file" / "knockout"},
        {"store file is a folder", dir / "folder-store", dir / "folder-store" / "prefs.sqlite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LogCapture log;
        PreferenceStore store(c.dataDir);
        ASSERT_EQ(log.lines.size(), 1u) << ::testing::PrintToString(log.texts());
        // An error and not a warning, as here no stored values could be loaded at all.
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_NE(log.lines[0].text.find(c.named.string()), std::string::npos) << log.lines[0].text;
        EXPECT_FALSE(store.persistent());
        EXPECT_EQ(store.getInt("volume", 4), 4);
        EXPECT_FALSE(store.setInt("volume", 6));  // not saved, but held for the session
        EXPECT_EQ(store.getInt("volume"), 6);
    }
    // The folder in the way is left where it was, not moved aside as a bad file would be.
    EXPECT_TRUE(fs::is_directory(dir / "folder-store" / "prefs.sqlite"));
}

// --- a store that can be read but not written: its values load, with one warning --------------

// Runs `check` in a child process, as an unprivileged user when the test runs as root (root
// writes through any mode bits); gives what the child found wrong, or "" when all held.
std::string runUnprivileged(const std::function<std::string()>& check) {
    // The child's findings come back as text through this pipe, because test failures recorded in
    // a forked child never reach the parent. That is why `check` returns a string.
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(fds[0]);
        std::string report;
        // The group is changed first: once the user is no longer root, setgid would be refused.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) report = "cannot drop root";
        if (report.empty()) report = check();
        if (write(fds[1], report.data(), report.size()) < 0) _exit(4);
        _exit(0);
    }
    // Without this the read loop below would wait for ever, as its own process would still hold a
    // write end.
    close(fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashed or could not write its report counts as a problem, whatever text
    // arrived.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child failed, status " + std::to_string(status) + ")";
    return report;
}

// The store's values read back, one warning naming the file, sets held but not saved.
std::string readOnlyProblems(const fs::path& dataDir) {
    // Started before the store is made, since the warning comes from its constructor.
    const LogCapture log;
    PreferenceStore store(dataDir);
    std::string problems;
    if (store.getInt("level", -1) != 7) problems += "level read " + std::to_string(store.getInt("level", -1)) + "; ";
    if (store.getString("name") != "Rocky") problems += "name read '" + store.getString("name") + "'; ";
    if (store.persistent()) problems += "claims to be persistent; ";
    // Both halves matter: the set must return false, as nothing was saved, and the new value must
    // still be read back.
    if (store.setInt("level", 8) || store.getInt("level") != 8) problems += "a set did not hold for the session; ";
    if (log.lines.size() != 1 || log.lines[0].level != LogLevel::Warning ||
        log.lines[0].text.find((dataDir / "prefs.sqlite").string()) == std::string::npos) {
        problems += "expected one warning naming the file, got:";
        for (const std::string& line : log.texts()) problems += " [" + line + "]";
    }
    return problems;
}

TEST_F(PreferenceStoreTest, LoadsTheValuesOfAStoreThatCannotBeWritten) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& store)> restrict;
        // Left out in most rows, which then use a store that was closed normally.
        bool killed = false;  // the writer died with the sets still in its journal
    };
    // Without write permission on the folder, SQLite can create no journal files beside the
    // database.
    const auto readOnlyFolder = [](const fs::path& d) { fs::permissions(d, fs::perms(0555)); };
    const std::vector<Case> cases = {
        {"read-only folder", readOnlyFolder},
        {"read-only file and folder",
         [](const fs::path& d) {
             fs::permissions(d / "prefs.sqlite", fs::perms(0444));
             fs::permissions(d, fs::perms(0555));
         }},
        {"journal path is a folder", [](const fs::path& d) { fs::create_directory(d / "prefs.sqlite-wal"); }},
        {"read-only folder after a kill", readOnlyFolder, true},
    };
    // mkdtemp makes the folder with mode 0700, which shuts out every other user.
    fs::permissions(dir, fs::perms(0755));  // the unprivileged child must reach the stores
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's name is also its folder, so each case restricts a store of its own.
        const fs::path store = dir / c.name;
        const auto setValues = [](PreferenceStore& writer) {
            return writer.setInt("level", 7) && writer.setString("name", "Rocky");
        };
        if (c.killed) {
            std::fflush(nullptr);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // _exit runs no destructors, so the store is never closed and its journal is not
                // folded back into the main file.
                auto* writer = new PreferenceStore(store);  // never closed: as if killed
                _exit(setValues(*writer) ? 0 : 3);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            // Makes sure the sets really left a journal behind; otherwise this case would repeat
            // the plain read-only folder.
            ASSERT_TRUE(fs::exists(store / "prefs.sqlite-wal"));
        } else {
            PreferenceStore writer(store);
            ASSERT_TRUE(setValues(writer));
        }
        c.restrict(store);
        EXPECT_EQ(runUnprivileged([&] { return readOnlyProblems(store); }), "");
        // Modes are given back so that the parent can open the store normally and TearDown can
        // delete the folder.
        fs::permissions(store, fs::perms(0755));
        fs::permissions(store / "prefs.sqlite", fs::perms(0644));
        // The child's set of 8 was for its session only, so the file must still hold 7.
        EXPECT_EQ(PreferenceStore(store).getInt("level"), 7) << "the file changed";
    }
}

TEST(PreferenceStoreDataDir, FollowsXdgThenHome) {
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home;
        fs::path expected;
    };
    // A relative XDG_DATA_HOME is passed over in favour of HOME, as a store placed by it would
    // move with the working directory.
    const std::vector<Case> cases = {
        {"/data/xdg", "/home/ann", "/data/xdg/knockout"},
        {nullptr, "/home/ann", "/home/ann/.local/share/knockout"},
        {"", "/home/ann", "/home/ann/.local/share/knockout"},
        {"relative/xdg", "/home/ann", "/home/ann/.local/share/knockout"},
    };
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // Copied into a string, because the pointer from getenv may go stale once the variable is
        // set again. Nothing is returned for an unset variable, so restore can unset it.
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    };
    const std::optional<std::string> xdg = saved("XDG_DATA_HOME");
    const std::optional<std::string> home = saved("HOME");
    for (const Case& c : cases) {
        restore("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        setenv("HOME", c.home, 1);
        EXPECT_EQ(PreferenceStore::defaultDataDir("knockout"), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    // The environment is shared by all tests in the process. The loop uses EXPECT, which does not
    // return early, so these two lines are reached even after a mismatch.
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

}  // namespace
}  // namespace engine
