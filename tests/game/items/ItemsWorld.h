#pragma once
// A headless arena on the game's own content (assets/): physics, animation, an input manager
// and a floor on the "Environment" layer, driven at 60 frames a second with a fixed seed.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "game/GameTypes.h"
#include "game/RunState.h"
#include "game/core/IDamagable.h"
#include "game/core/InputManager.h"

namespace items_test {

inline constexpr double kFrame = 1.0 / 60.0;

inline void registerAll() {
    engine::registerPhysicsTypes();
    engine::registerAnimationTypes();
    engine::registerRenderTypes();
    engine::registerAudioTypes();
    game::registerGameTypes();
}

// Stands in for a fighter: notes the messages that pickups send to fighters.
class MessageLog : public engine::Component {
public:
    std::vector<std::string> received;
    void ItemInRange(engine::ObjectRef) { received.push_back("ItemInRange"); }
    void ItemOutOfRange(engine::ObjectRef) { received.push_back("ItemOutOfRange"); }
    static void describe(engine::Describe<MessageLog>& d) {
        d.method("ItemInRange", &MessageLog::ItemInRange).method("ItemOutOfRange", &MessageLog::ItemOutOfRange);
    }
};

// Something to strike that keeps every attack record it receives.
class BlowLog : public engine::Component, public game::Damagable {
public:
    std::vector<game::DamageObject> blows;
    void Hit(const game::DamageObject& d) override { blows.push_back(d); }
    static void describe(engine::Describe<BlowLog>&) {}
};

struct ItemsWorld {
    explicit ItemsWorld(std::uint64_t seed = 11) : world({KA_ASSET_DIR, seed}) {
        registerAll();
        ENGINE_REGISTER(engine::TypeRegistry::global(), MessageLog);
        ENGINE_REGISTER(engine::TypeRegistry::global(), BlowLog);
        world.emplace<engine::PhysicsWorld>();
        world.emplace<engine::AnimationSystem>();
        world.createObject("InputManager").addComponent<game::InputManager>();
        box("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 12.f}, engine::layer::Environment);
    }
    ~ItemsWorld() { game::resetRunState(); }

    engine::World world;

    engine::Object& box(const std::string& name, glm::vec3 centre, glm::vec3 size, int layer) {
        engine::Object& o = world.createObject(name);
        o.setLayer(layer);
        o.transform().setPosition(centre);
        o.addComponent<engine::BoxCollider>().size = size;
        return o;
    }
    engine::Object& spawn(const std::string& templateName, glm::vec3 at, float yawDegrees = 0.f) {
        engine::Object* o = world.instantiate(templateName, at,
                                              glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.f, 1.f, 0.f)));
        if (!o) throw std::runtime_error("no template " + templateName);
        return *o;
    }
    // A stand-in fighter: tagged "Player", noting what pickups tell it.
    MessageLog& listener(const std::string& name, glm::vec3 at) {
        engine::Object& o = world.createObject(name);
        o.setTag("Player");
        o.transform().setPosition(at);
        return o.addComponent<MessageLog>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    bool until(const std::function<bool()>& done, double limit = 5.0) {
        for (int i = 0; i < static_cast<int>(limit * 60.0); ++i) {
            if (done()) return true;
            world.runFrame(kFrame);
        }
        return done();
    }
    int countNamed(const std::string& name) const {
        int n = 0;
        for (auto* o : world.findAllWithTag("Untagged"))
            if (o->name() == name) ++n;
        return n;
    }
};

}  // namespace items_test
