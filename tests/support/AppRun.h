#pragma once
// The whole game as the runner starts it (headless unless the options say otherwise), on the
// scene the options name and a data folder of the test's or a fresh one, with the run-wide
// state of a new process at its start and its end. Input comes from input scripts, as in a
// scripted run of the executable; a restart quits and starts again on the same data folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/knockout/RunOptions.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/core/WorldScenes.h"
#include "game/ads/Analytics.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
class PreferenceStore;
class World;
}  // namespace engine

namespace knockout {
class Runtime;
}

namespace game_test {

class AppRun {
public:
    // Options for a headless run that starts on `scene` (empty: the first of the build list).
    static knockout::RunOptions headless(std::string scene);

    struct Setup {
        knockout::RunOptions options{};
        // Removes the data folder at the end also when the test chose it.
        bool removeDataDir = false;
        // Runs after the runtime is made and before it starts (to change its services).
        std::function<void(knockout::Runtime&)> beforeStart{};
        // Runs one frame after the start.
        bool firstFrame = true;
    };

    explicit AppRun(Setup setup);
    ~AppRun();
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    // Quits and starts the app again on the same data folder, on `scene`.
    void restart(std::string scene);

    knockout::Runtime& runtime() { return *runtime_; }
    // The running world's parts, as GameWorld has them; the whole world only for a test that
    // hands it to a function taking the world.
    engine::WorldObjects& objects();
    engine::WorldScenes& scenes();
    engine::Services& services();
    engine::Time& time();
    engine::Resources& resources();
    engine::World& world();
    engine::PreferenceStore& prefs();
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Commands of an input script; "+N" counts from the frame it is given in.
    void play(const std::string& script);
    // A tap on the visible UI object of that name, and the frames until its click is handled.
    void tap(const std::string& name);
    void frame() { frames(1); }
    void frames(int n);
    void seconds(double s);
    // Runs frames until `done` holds (true) or `maxSeconds` have passed (false).
    bool until(const std::function<bool()>& done, double maxSeconds);

    // The active object of that name.
    engine::Object* object(std::string_view name) { return objects().findObject(name); }
    bool shown(std::string_view name) { return object(name) != nullptr; }
    bool inScene(std::string_view name) { return scenes().activeSceneName() == name; }

    int eventCount(const std::string& name) const;
    std::vector<game::AnalyticsEvent> events;

private:
    void start();

    Setup setup_;
    std::optional<ScratchFolder> ownDataDir_;
    std::filesystem::path dataDir_;
    std::unique_ptr<knockout::Runtime> runtime_;
};

}  // namespace game_test
