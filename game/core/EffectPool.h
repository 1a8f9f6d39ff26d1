#pragma once
// Short effects (hit sparks, block flashes, dust puffs) are put to rest when they end and shown
// again for the next blow, so that a fight with blows landing makes no new objects. One pool
// per world; its effects belong to the scene they were first shown in and go with it.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"

namespace engine {
class Object;
class Template;
class World;
}  // namespace engine

namespace game {

class EffectPool {
public:
    static EffectPool& of(engine::World& world);

    // The effect at a place: a resting instance of it when there is one, else a new one.
    engine::Object& show(engine::World& world, const engine::Template& effect, const glm::vec3& position,
                         const glm::quat& rotation);
    // By template name; nullptr (and a log line) when there is no such template.
    engine::Object* show(engine::World& world, std::string_view effectName, const glm::vec3& position,
                         const glm::quat& rotation);

    // Puts an effect of the pool to rest; false for objects that are not the pool's.
    bool release(engine::Object& object);
    // Releases the object when it is the world's pool's, else destroys it.
    static void finish(engine::Object& object);

    int resting() const;
    int size() const { return static_cast<int>(effects_.size()); }

private:
    struct Effect {
        const engine::Template* source;
        engine::ObjectRef object;
        bool resting;
    };
    void dropDestroyed();

    std::vector<Effect> effects_;
};

}  // namespace game
