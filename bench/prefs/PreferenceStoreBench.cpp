// What a read, a written-through set and a sync cost. A read is a lookup in memory; a set pays
// for a commit written to the journal (no disk flush), so it stays well inside a frame; the
// sync at pause and quit pays for the flush.
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// A fresh store in its own temporary folder, removed afterwards.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = (fs::temp_directory_path() / "ka-prefs-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        store_.emplace(dir_);
        for (int i = 0; i < 200; ++i) store_->setInt("key" + std::to_string(i), i);
        store_->setString("name", "Rocky");
    }
    ~ScratchStore() {
        store_.reset();
        fs::remove_all(dir_);
    }
    engine::PreferenceStore& store() { return *store_; }

private:
    fs::path dir_;
    std::optional<engine::PreferenceStore> store_;
};

void BM_GetInt(benchmark::State& state) {
    ScratchStore scratch;
    const engine::PreferenceStore& store = scratch.store();
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("key120"));
}
BENCHMARK(BM_GetInt);

void BM_GetAbsentKey(benchmark::State& state) {
    ScratchStore scratch;
    const engine::PreferenceStore& store = scratch.store();
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("absent", 3));
}
BENCHMARK(BM_GetAbsentKey);

void BM_GetString(benchmark::State& state) {
    ScratchStore scratch;
    const engine::PreferenceStore& store = scratch.store();
    for (auto _ : state) benchmark::DoNotOptimize(store.getString("name"));
}
BENCHMARK(BM_GetString);

void BM_SetIntWrittenThrough(benchmark::State& state) {
    ScratchStore scratch;
    engine::PreferenceStore& store = scratch.store();
    int value = 0;
    for (auto _ : state) {
        if (!store.setInt("level", ++value)) state.SkipWithError("set failed");
    }
}
BENCHMARK(BM_SetIntWrittenThrough)->Unit(benchmark::kMicrosecond);

// A set followed by the sync of a pause: what each set cost when every commit was synced.
void BM_SetIntThenSync(benchmark::State& state) {
    ScratchStore scratch;
    engine::PreferenceStore& store = scratch.store();
    int value = 0;
    for (auto _ : state) {
        if (!store.setInt("level", ++value)) state.SkipWithError("set failed");
        store.sync();
    }
}
BENCHMARK(BM_SetIntThenSync)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
