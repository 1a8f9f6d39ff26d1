#pragma once
// A headless arena for the fighter tests: physics, animation, an input manager, a floor on
// the "Environment" layer and the small test fighter of tests/fixtures/fighter, driven frame
// by frame at 60 frames a second. Input goes the way the on-screen controls send it: the
// stick writes the input manager's direction, buttons (press) raise combat events.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "game/core/CoreTypes.h"
#include "game/core/FighterTypes.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/IOpponentRegistry.h"
#include "game/core/InputManager.h"
#include "game/core/ItemTypes.h"
#include "game/core/PlayerCombat.h"
#include "game/core/PlayerMovement.h"
#include "game/core/UnitAnimator.h"
#include "game/core/UnitState.h"
#include "tests/support/GameWorld.h"

namespace fighter_test {

using game::DIRECTION;
using game::INPUTACTION;
using game::UNITSTATE;

inline const std::string kFixtureAssets = std::string(KA_TEST_FIXTURES) + "/fighter/assets";
inline constexpr double kFrame = 1.0 / 60.0;

// Something to hit: a post on the "Enemy" layer that notes every blow.
class TargetPost : public engine::Component, public game::Damagable {
public:
    struct Blow {
        int damage;
        double time;
        std::string trigger;
    };
    std::vector<Blow> blows;
    void Hit(const game::DamageObject& d) override {
        blows.push_back({d.damage, time().gameTime(), d.animTrigger});
    }
};

// The opponent registry as the tests set it up.
class FakeRegistry : public game::IOpponentRegistry {
public:
    std::vector<engine::ObjectRef> opponents;
    std::vector<UNITSTATE> states;
    int playerDeaths = 0;

    std::vector<engine::Object*> activeOpponents() override {
        std::vector<engine::Object*> out;
        for (auto& o : opponents)
            if (o) out.push_back(o.get());
        return out;
    }
    UNITSTATE opponentState(const engine::Object& opponent) const override {
        for (std::size_t i = 0; i < opponents.size(); ++i)
            if (opponents[i].get() == &opponent) return states[i];
        return UNITSTATE::IDLE;
    }
    void PlayerHasDied() override { ++playerDeaths; }
};

// The fighter tests know the fighting core's types only, and their own post.
inline void registerFighterTestTypes() {
    engine::registerPhysicsTypes();
    engine::registerAnimationTypes();
    engine::registerRenderTypes();
    game::registerCoreTypes();
    game::registerFighterTypes();
    game::registerItemTypes();
    ENGINE_REGISTER(engine::TypeRegistry::global(), TargetPost);
}

struct FighterWorld : game_test::GameWorld {
    game::InputManager& inputManager = *objects().findObject("InputManager")->component<game::InputManager>();
    engine::Object& floor = box("Floor", {0.f, -0.5f, 0.f}, {60.f, 1.f, 20.f}, engine::layer::Environment);
    engine::Object* fighter = nullptr;
    game::PlayerMovement* movement = nullptr;
    game::PlayerCombat* combat = nullptr;
    game::UnitState* unitState = nullptr;
    game::Health_agwrhone* health = nullptr;
    game::UnitAnimator* model = nullptr;
    FakeRegistry registry;

    // What every fighter test's world is made of; a test may ask for more of it.
    static game_test::GameWorldBuilder arena() {
        return game_test::GameWorldBuilder()
            .assets(kFixtureAssets)
            .seed(7)
            .onlyTypes(registerFighterTestTypes)
            .physics()
            .animation()
            .inputManager();
    }

    // The fighter stands at `at`, facing Right (world -x); `configure` sets fields before its
    // components start.
    explicit FighterWorld(glm::vec3 at = glm::vec3(0.f),
                          const std::function<void(engine::Object&)>& configure = {},
                          const game_test::GameWorldBuilder& setup = arena())
        : GameWorld(setup) {
        game::IOpponentRegistry::install(&registry);
        fighter = &spawn("TestFighter", at);
        movement = fighter->component<game::PlayerMovement>();
        combat = fighter->component<game::PlayerCombat>();
        unitState = fighter->component<game::UnitState>();
        health = fighter->component<game::Health_agwrhone>();
        model = fighter->componentInChildren<game::UnitAnimator>();
        if (configure) configure(*fighter);
        frames(3);  // started, settled on the floor
    }
    ~FighterWorld() { game::IOpponentRegistry::install(nullptr); }

    // A post 1.8 tall standing on the floor at x.
    TargetPost& post(float x, float z = 0.f) {
        engine::Object& o = box("Post", {x, 0.9f, z}, {0.6f, 1.8f, 0.6f}, engine::layer::Enemy);
        return o.addComponent<TargetPost>();
    }
    // The fight camera: from +z, looking towards -z.
    engine::Camera& camera(glm::vec3 at) {
        engine::Object& o = objects().createObject("GameCamera");
        o.setTag("MainCamera");
        o.transform().setPosition(at);
        o.transform().setRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 1.f, 0.f)));
        return o.addComponent<engine::Camera>();
    }

    void stick(glm::vec2 dir) { inputManager.dir = dir; }

    UNITSTATE state() const { return unitState->currentState; }
    glm::vec3 position() const { return fighter->transform().position(); }
    bool animBool(const char* name) const { return model->animator->getBool(name); }
};

// A blow from an attacker standing at `from`.
inline game::DamageObject blow(engine::Object& from, int damage = 1) {
    game::DamageObject d;
    d.animTrigger = "EnemyPunch";
    d.damage = damage;
    d.inflictor = from.ref();
    return d;
}

}  // namespace fighter_test
