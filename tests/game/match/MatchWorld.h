#pragma once
// A headless fight world on the shipped content: the preference store in a fresh folder,
// input, physics, animation and the UI, every type registered, and the run-wide state of the
// match flow reset, so that each test starts as a fresh launch of the app.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/RunState.h"
#include "game/ads/Analytics.h"
#include "game/core/GlobalPlayerData.h"
#include "game/core/Health_agwrhone.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/HealthBar.h"
#include "game/flow/StartMissionGame.h"
#include "game/flow/UIManager_agwrhone.h"
#include "game/flow/enemyDisable_EG12.h"
#include "game/opponents/EnemyManager.h"

namespace match_test {

inline void registerAllTypes() {
    engine::registerPhysicsTypes();
    engine::registerAnimationTypes();
    engine::registerAudioTypes();
    engine::registerRenderTypes();
    engine::registerUiTypes();
    game::registerFlowTypes();
    game::registerGameTypes();
}

inline std::filesystem::path freshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("ka-match-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    return dir;
}

class MatchWorld {
public:
    explicit MatchWorld(std::uint64_t seed = 3)
        : dataDir_(freshDataDir()), world({KA_ASSET_DIR, seed}) {
        registerAllTypes();
        game::resetRunState();
        game::Analytics::connect([this](const game::AnalyticsEvent& e) { events.push_back(e); });
        prefs = &world.emplace<engine::PreferenceStore>(dataDir_);
        world.emplace<engine::Screen>();
        input = &world.emplace<engine::InputSystem>();
        world.emplace<engine::PhysicsWorld>(world);
        world.emplace<engine::AnimationSystem>();
        ui = &world.emplace<engine::UiSystem>(world);
    }
    ~MatchWorld() {
        game::resetRunState();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
    MatchWorld(const MatchWorld&) = delete;
    MatchWorld& operator=(const MatchWorld&) = delete;

    // The fight's interface and the mission dialog, as the fight scene makes them: the
    // bootstrap creates the interface and shows its "HUD" screen.
    engine::Object& makeInterface() {
        engine::Object* created = world.instantiate("UI", glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        EXPECT_NE(created, nullptr);
        created->component<game::UIManager_agwrhone>()->ShowMenu("HUD");
        interfaceRoot = created;
        return *created;
    }
    // The interface that the loaded fight scene's bootstrap made.
    engine::Object& adoptInterface() {
        auto* screens = world.find<game::UIManager_agwrhone>();
        EXPECT_NE(screens, nullptr);
        interfaceRoot = &screens->object();
        return *interfaceRoot;
    }
    engine::Object& makeMissionDialog() {
        engine::Object* created = world.instantiate("MissionDialog", glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        EXPECT_NE(created, nullptr);
        return *created;
    }
    // A fighter reduced to what the HUD sees of it: a tag and hit points.
    engine::Object& makeFighter(const std::string& tag, int hp = 20) {
        engine::Object& o = world.createObject(tag + "Fighter");
        o.setActive(false);
        o.setTag(tag);
        auto& health = o.addComponent<game::Health_agwrhone>();
        health.MaxHp = hp;
        health.CurrentHp = hp;
        o.setActive(true);
        return o;
    }

    // Any object of that name, active or not, below the world's roots.
    engine::Object* object(const std::string& name) const {
        for (engine::Object* root : world.roots()) {
            if (root->name() == name) return root;
            if (engine::Object* found = findBelow(*root, name)) return found;
        }
        return nullptr;
    }
    bool shown(const std::string& name) const {
        engine::Object* o = object(name);
        return o && o->activeInHierarchy();
    }

    void play(const std::string& script) {
        input->playScript(engine::InputScript::parse(script, "test script"));
    }

    void frame(double dt = 1.0 / 60) { world.runFrame(dt); }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    void seconds(double s, double dt = 1.0 / 60) { frames(static_cast<int>(s / dt + 0.5), dt); }
    bool runUntil(const std::function<bool()>& done, double maxSeconds, double dt = 1.0 / 60) {
        for (int i = 0; i < static_cast<int>(maxSeconds / dt + 0.5); ++i) {
            if (done()) return true;
            frame(dt);
        }
        return done();
    }

    int eventCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name ? 1 : 0;
        return n;
    }

    game::enemyDisable_EG12& controller() { return *interfaceRoot->component<game::enemyDisable_EG12>(); }

    std::vector<game::AnalyticsEvent> events;
    engine::Object* interfaceRoot = nullptr;
    engine::PreferenceStore* prefs = nullptr;
    engine::InputSystem* input = nullptr;
    engine::UiSystem* ui = nullptr;

private:
    static engine::Object* findBelow(engine::Object& parent, const std::string& name) {
        for (engine::Object* child : parent.children()) {
            if (child->name() == name) return child;
            if (engine::Object* found = findBelow(*child, name)) return found;
        }
        return nullptr;
    }

    std::filesystem::path dataDir_;

public:
    engine::World world;
};

}  // namespace match_test
