#pragma once
// Shared set-up for the opponent tests: a headless world with physics and animation on a flat
// floor, a stand-in for the player's fighter that records the blows it takes, and opponents
// made from the fixture template (capsule radius 0.3, three attacks, the test controller whose
// triggers stay set until the test reads them).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/GameTypes.h"
#include "game/core/IDamagable.h"
#include "game/opponents/EnemyAI.h"
#include "game/opponents/EnemyManager.h"
#include "tests/support/GameWorld.h"

namespace game::test {

inline std::string fixtureAssets() { return std::string(KA_TEST_FIXTURES) + "/opponents/assets"; }

// The player's fighter as the opponent sees it: tagged "Player" on the layer "Player", with a
// body, a capsule and the hit interface.
class DummyPlayer : public engine::Component, public Damagable {
public:
    std::vector<DamageObject> hits;
    void Hit(const DamageObject& d) override { hits.push_back(d); }
    static void describe(engine::Describe<DummyPlayer>&) {}
};

// Every type, and the stand-in player.
inline void registerTestTypes() {
    game::registerEveryType();
    ENGINE_REGISTER(engine::TypeRegistry::global(), DummyPlayer);
}

class OpponentWorld : public game_test::GameWorld {
public:
    // What every opponent test's world is made of; a test may ask for more of it.
    static game_test::GameWorldBuilder setup(std::uint64_t seed = 7) {
        return game_test::GameWorldBuilder()
            .assets(fixtureAssets())
            .seed(seed)
            .onlyTypes(registerTestTypes)
            .physics()
            .animation();
    }

    explicit OpponentWorld(std::uint64_t seed = 7) : OpponentWorld(setup(seed)) {}
    explicit OpponentWorld(const game_test::GameWorldBuilder& builder) : GameWorld(builder) {
        box("Floor", {0.f, -0.5f, 0.f}, {200.f, 1.f, 200.f}, engine::layer::Environment);
    }

    engine::Object& makePlayer(glm::vec3 position) {
        engine::Object& p = objects().createObject("Player");
        p.setActive(false);
        p.setTag("Player");
        p.setLayer(engine::layer::Player);
        p.transform().setPosition(position);
        auto& body = p.addComponent<engine::RigidBody>();
        body.freezeRotation = true;
        body.mass = 70.f;
        auto& capsule = p.addComponent<engine::CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        capsule.centre = {0.f, 0.9f, 0.f};
        p.addComponent<DummyPlayer>();
        p.setActive(true);
        return p;
    }

    // An opponent of the fixture template; `configure` runs before its first frame, when the
    // template's values can still be changed as an editor would.
    EnemyAI& makeOpponent(glm::vec3 position, const std::function<void(EnemyAI&)>& configure = {}) {
        engine::Object* o = objects().instantiate("TestOpponent", position, glm::quat(1.f, 0.f, 0.f, 0.f));
        EXPECT_NE(o, nullptr);
        auto& ai = *o->component<EnemyAI>();
        if (configure) configure(ai);
        return ai;
    }

    // The opponent tests' names for the shared frame steps.
    void runFrames(int n, double dt = 1.0 / 60) { frames(n, dt); }
    void runSeconds(double s, double dt = 1.0 / 60) { seconds(s, dt); }
    bool runUntil(const std::function<bool()>& done, double maxSeconds, double dt = 1.0 / 60) {
        return until(done, maxSeconds, dt);
    }

    // Whether the opponent asked its animation for the trigger (and forgets it, so that the
    // next ask is seen anew).
    static bool takeTrigger(EnemyAI& ai, const std::string& name) {
        engine::Animator* a = ai.animator ? ai.animator->animator.get() : nullptr;
        if (!a || !a->isTriggerSet(name)) return false;
        a->resetTrigger(name);
        return true;
    }
};

}  // namespace game::test
