#pragma once
// A headless fight world on the shipped content: the preference store in a fresh folder,
// input, physics, animation and the UI, every type registered, and the run-wide state of the
// match flow reset, so that each test starts as a fresh launch of the app.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/Analytics.h"
#include "game/core/GlobalPlayerData.h"
#include "game/core/Health_agwrhone.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/HealthBar.h"
#include "game/flow/StartMissionGame.h"
#include "game/flow/UIManager_agwrhone.h"
#include "game/flow/enemyDisable_EG12.h"
#include "game/opponents/EnemyManager.h"
#include "tests/support/GameWorld.h"

namespace match_test {

class MatchWorld : public game_test::GameWorld {
public:
    explicit MatchWorld(std::uint64_t seed = 3)
        : GameWorld(game_test::GameWorldBuilder()
                        .seed(seed)
                        .recordAnalytics()
                        .preferences()
                        .screen()
                        .input()
                        .physics(game_test::GameWorldBuilder::Collisions::FromAssets)
                        .animation()
                        .ui()) {}

    // The fight's interface and the mission dialog, as the fight scene makes them: the
    // bootstrap creates the interface and shows its "HUD" screen.
    engine::Object& makeInterface() {
        engine::Object* created = objects().instantiate("UI", glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        EXPECT_NE(created, nullptr);
        created->component<game::UIManager_agwrhone>()->ShowMenu("HUD");
        interfaceRoot = created;
        return *created;
    }
    // The interface that the loaded fight scene's bootstrap made.
    engine::Object& adoptInterface() {
        auto* screens = objects().find<game::UIManager_agwrhone>();
        EXPECT_NE(screens, nullptr);
        interfaceRoot = &screens->object();
        return *interfaceRoot;
    }
    engine::Object& makeMissionDialog() {
        engine::Object* created = objects().instantiate("MissionDialog", glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        EXPECT_NE(created, nullptr);
        return *created;
    }
    // A fighter reduced to what the HUD sees of it: a tag and hit points.
    engine::Object& makeFighter(const std::string& tag, int hp = 20) {
        engine::Object& o = objects().createObject(tag + "Fighter");
        o.setActive(false);
        o.setTag(tag);
        auto& health = o.addComponent<game::Health_agwrhone>();
        health.MaxHp = hp;
        health.CurrentHp = hp;
        o.setActive(true);
        return o;
    }

    game::enemyDisable_EG12& controller() { return *interfaceRoot->component<game::enemyDisable_EG12>(); }

    engine::Object* interfaceRoot = nullptr;
};

}  // namespace match_test
