/*
 * Runs the whole game inside a test. Each start clears the run-wide state, connects the event
 * recorder, builds a runtime from the stored options and starts it; a restart drops the old
 * runtime first and repeats this on the same data folder. The other methods drive the current
 * runtime, so references into its world end with a restart. Durations are turned into frames by
 * the options' fps.
 */
#include "tests/support/AppRun.h"

#include <system_error>
#include <utility>

#include "apps/knockout/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/RunState.h"

namespace game_test {

knockout::RunOptions AppRun::headless(std::string scene) {
    knockout::RunOptions options;
    options.headless = true;
    options.scene = std::move(scene);
    return options;
}

AppRun::AppRun(Setup setup) : setup_(std::move(setup)) {
    if (setup_.options.dataDir.empty()) {
        ownDataDir_.emplace("ka-app-data");
        // Written back into the options, so that a restart finds the same folder.
        setup_.options.dataDir = ownDataDir_->path().string();
    }
    dataDir_ = setup_.options.dataDir;
    start();
}

AppRun::~AppRun() {
    // The runtime goes first, while the state and the folder it uses still exist.
    runtime_.reset();
    game::resetRunState();
    if (setup_.removeDataDir) {
        // With an error code the removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

void AppRun::restart(std::string scene) {
    runtime_.reset();
    setup_.options.scene = std::move(scene);
    start();
}

void AppRun::start() {
    game::resetRunState();
    // `events` is not cleared on a restart, so eventCount covers all runs.
    game::Analytics::connect([this](const game::AnalyticsEvent& e) { events.push_back(e); });
    runtime_ = std::make_unique<knockout::Runtime>(setup_.options);
    if (setup_.beforeStart) setup_.beforeStart(*runtime_);
    runtime_->start();
    if (setup_.firstFrame) frame();
}

engine::WorldObjects& AppRun::objects() { return runtime_->world(); }
engine::WorldScenes& AppRun::scenes() { return runtime_->world(); }
engine::Services& AppRun::services() { return runtime_->world(); }
engine::Time& AppRun::time() { return runtime_->world().time(); }
engine::Resources& AppRun::resources() { return runtime_->world().resources(); }
engine::World& AppRun::world() { return runtime_->world(); }

engine::PreferenceStore& AppRun::prefs() { return *services().get<engine::PreferenceStore>(); }

void AppRun::frames(int n) { runtime_->runFrames(n); }

void AppRun::play(const std::string& script) {
    services().get<engine::InputSystem>()->playScript(engine::InputScript::parse(script, "test.input"));
}

void AppRun::tap(const std::string& name) {
    play("+1 click 100 on \"" + name + "\"\n");
    frames(3);
}

// Rounds to the nearest frame: 0.33 s at 60 fps is 19.8, so 20 frames.
void AppRun::seconds(double s) { frames(static_cast<int>(s * setup_.options.fps + 0.5)); }

bool AppRun::until(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds * setup_.options.fps); ++i) {
        if (done()) return true;
        frame();
    }
    // Checks once more after the last frame.
    return done();
}

int AppRun::eventCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : events) n += e.name == name ? 1 : 0;
    return n;
}

}  // namespace game_test
