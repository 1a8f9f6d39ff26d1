#pragma once
// The game as the runner starts it, headless, on the shipped content and a fresh data folder:
// every platform system, every type, the first menu (or the scene asked for) without the
// start-up scene before it. Input comes from input scripts, as in a scripted run of the
// executable. A restart ends the run and starts a new one on the same data folder, with the
// run-wide state of a new process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/knockout/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/RunState.h"
#include "game/ads/Analytics.h"
#include "game/core/GlobalPlayerData.h"
#include "game/flow/HealthBar.h"
#include "game/flow/StartMissionGame.h"
#include "game/flow/enemyDisable_EG12.h"
#include "game/opponents/EnemyManager.h"
#include "game/opponents/Opponents_EG12.h"
#include "game/shell/CharSelection_myown.h"
#include "game/shell/CharacterSelect_EG12.h"
#include "game/shell/MainMenu_ZA12.h"
#include "game/shell/PPSCRIPT.h"

namespace menus_test {

namespace fs = std::filesystem;

inline fs::path freshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = fs::temp_directory_path() / ("ka-menus-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    return dir;
}

class MenuRun {
public:
    static constexpr const char* kFirstMenu = "Main_Menu_myown";

    explicit MenuRun(std::string scene = kFirstMenu, fs::path dataDir = freshDataDir()) : dataDir_(std::move(dataDir)) {
        start(std::move(scene));
    }
    ~MenuRun() {
        runtime_.reset();
        game::resetRunState();
        std::error_code ignored;
        fs::remove_all(dataDir_, ignored);
    }
    MenuRun(const MenuRun&) = delete;
    MenuRun& operator=(const MenuRun&) = delete;

    // Quits and starts the app again on the same data folder.
    void restart(std::string scene = kFirstMenu) {
        runtime_.reset();
        start(std::move(scene));
    }

    engine::World& world() { return runtime_->world(); }
    engine::PreferenceStore& prefs() { return *world().get<engine::PreferenceStore>(); }
    const fs::path& dataDir() const { return dataDir_; }

    // Commands of an input script; "+N" counts from the frame it is given in.
    void play(const std::string& script) {
        world().get<engine::InputSystem>()->playScript(engine::InputScript::parse(script, "menus.input"));
    }
    // A tap on the visible UI object of that name, and the frames until its click is handled.
    void tap(const std::string& name) {
        play("+1 click 100 on \"" + name + "\"\n");
        frames(3);
    }
    void frame() { runtime_->runFrames(1); }
    void frames(int n) { runtime_->runFrames(n); }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    bool runUntil(const std::function<bool()>& done, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    engine::Object* object(std::string_view name) { return world().findObject(name); }
    bool shown(std::string_view name) { return object(name) != nullptr; }
    bool inScene(std::string_view name) { return world().activeSceneName() == name; }
    int eventCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }

    std::vector<game::AnalyticsEvent> events;

private:
    void start(std::string scene) {
        game::resetRunState();
        game::Analytics::connect([this](const game::AnalyticsEvent& e) { events.push_back(e); });
        knockout::RunOptions options;
        options.headless = true;
        options.dataDir = dataDir_.string();
        options.scene = std::move(scene);
        runtime_ = std::make_unique<knockout::Runtime>(options);
        runtime_->start();
        frame();
    }

    fs::path dataDir_;
    std::unique_ptr<knockout::Runtime> runtime_;
};

}  // namespace menus_test
