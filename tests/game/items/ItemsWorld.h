#pragma once
// A headless arena on the game's own content (assets/): physics, animation, an input manager
// and a floor on the "Environment" layer, driven at 60 frames a second with a fixed seed.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Describe.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/core/IDamagable.h"
#include "tests/support/GameWorld.h"

namespace items_test {

inline constexpr double kFrame = 1.0 / 60.0;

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

struct ItemsWorld : game_test::GameWorld {
    explicit ItemsWorld(std::uint64_t seed = 11)
        : GameWorld(game_test::GameWorldBuilder()
                        .seed(seed)
                        .alsoTypes([] {
                            ENGINE_REGISTER(engine::TypeRegistry::global(), MessageLog);
                            ENGINE_REGISTER(engine::TypeRegistry::global(), BlowLog);
                        })
                        .physics()
                        .animation()
                        .inputManager()) {
        box("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 12.f}, engine::layer::Environment);
    }

    // A stand-in fighter: tagged "Player", noting what pickups tell it.
    MessageLog& listener(const std::string& name, glm::vec3 at) {
        engine::Object& o = objects().createObject(name);
        o.setTag("Player");
        o.transform().setPosition(at);
        return o.addComponent<MessageLog>();
    }

    int countNamed(const std::string& name) const {
        int n = 0;
        for (auto* o : objects().findAllWithTag("Untagged"))
            if (o->name() == name) ++n;
        return n;
    }
};

}  // namespace items_test
