#pragma once
// Short effects (hit sparks, block flashes, dust puffs) are put to rest when they end and shown
// again for the next blow, so that a fight with blows landing makes no new objects. One pool
// per world; its effects belong to the scene they were first shown in and go with it.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"

namespace engine {
class Object;
class Resources;
class Services;
class Template;
class WorldObjects;
}  // namespace engine

namespace game {

class EffectPool {
public:
    // Instances of one effect at most; past that the one shown longest ago starts over, so
    // that a crowd of fighters trading blows settles on a fixed set of objects.
    static constexpr int kMaxPerEffect = 8;

    static EffectPool& of(engine::Services& services);

    // The effect at a place: a resting instance of it when there is one, else a new one (or,
    // with kMaxPerEffect of it showing, the oldest of them).
    engine::Object& show(engine::WorldObjects& objects, const engine::Template& effect, const glm::vec3& position,
                         const glm::quat& rotation);
    // Makes resting instances of the effect until the pool holds `count` of it (at most
    // kMaxPerEffect): made when a fighter enters the scene, not when its first blows land.
    void prepare(engine::WorldObjects& objects, const engine::Template& effect, int count = kMaxPerEffect);
    // By template name; nullptr (and a log line) when there is no such template.
    engine::Object* show(engine::WorldObjects& objects, engine::Resources& resources, std::string_view effectName,
                         const glm::vec3& position, const glm::quat& rotation);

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
        std::uint64_t shownAt;  // the count of shows when it was last shown
    };
    static void restart(Effect& effect, const glm::vec3& position, const glm::quat& rotation);
    void dropDestroyed();

    std::vector<Effect> effects_;
    std::uint64_t shows_ = 0;
};

}  // namespace game
