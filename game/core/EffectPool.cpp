/*
 * Keeps finished effects as inactive objects and shows them again instead of making new ones. Each
 * entry ties an object to the template it came from, with a flag for resting and the number of the
 * show that last used it. show takes a resting entry, makes a new object, or restarts the oldest
 * one; finish brings the object back through release. Entries whose object is gone are dropped
 * before show or prepare picks or counts any.
 */
#include "game/core/EffectPool.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Services.h"
#include "engine/core/WorldObjects.h"
#include "game/core/EffectBurst.h"
#include "game/core/TimeToLive.h"

namespace game {

EffectPool& EffectPool::of(engine::Services& services) {
    if (auto* pool = services.get<EffectPool>()) return *pool;
    return services.emplace<EffectPool>();
}

void EffectPool::dropDestroyed() {
    // Effects go with the scene they were shown in.
    std::erase_if(effects_, [](const Effect& e) { return !e.object.get() || e.object.get()->isBeingDestroyed(); });
}

void EffectPool::restart(Effect& e, const glm::vec3& position, const glm::quat& rotation) {
    engine::Object& o = *e.object.get();
    e.resting = false;
    // Placed before it is made active, so it does not appear at its former spot.
    o.transform().setPosition(position);
    o.transform().setRotation(rotation);
    o.setActive(true);
    // Both clocks start over; an old age left in either would end the effect early.
    if (auto* burst = o.component<EffectBurst>()) burst->restart();
    if (auto* life = o.component<TimeToLive>()) life->restart();
}

engine::Object& EffectPool::show(engine::WorldObjects& objects, const engine::Template& effect, const glm::vec3& position,
                                 const glm::quat& rotation) {
    dropDestroyed();
    // Counts up on every show, so a smaller shownAt means shown longer ago.
    ++shows_;
    Effect* oldest = nullptr;
    int showing = 0;
    for (Effect& e : effects_) {
        // Templates are told apart by address, so the limit applies to each template separately.
        if (e.source != &effect) continue;
        if (e.resting) {
            e.shownAt = shows_;
            restart(e, position, rotation);
            return *e.object.get();
        }
        ++showing;
        if (!oldest || e.shownAt < oldest->shownAt) oldest = &e;
    }
    // Only reached when none of this effect is resting. With eight showing, numbered 3 to 10, the
    // next show is 11: number 3 starts over and becomes 11.
    if (oldest && showing >= kMaxPerEffect) {
        oldest->shownAt = shows_;
        restart(*oldest, position, rotation);
        return *oldest->object.get();
    }
    engine::Object& o = objects.instantiate(effect, position, rotation);
    effects_.push_back({&effect, o.ref(), false, shows_});
    return o;
}

void EffectPool::prepare(engine::WorldObjects& objects, const engine::Template& effect, int count) {
    dropDestroyed();
    int held = 0;
    // Counts showing instances as well as resting ones. Holding 3 with a count of 5 makes two
    // more; a count of 20 stops at 8.
    for (const Effect& e : effects_) held += e.source == &effect ? 1 : 0;
    for (; held < std::min(count, kMaxPerEffect); ++held) {
        engine::Object& o = objects.instantiate(effect, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        o.setActive(false);
        effects_.push_back({&effect, o.ref(), true, 0});
    }
}

engine::Object* EffectPool::show(engine::WorldObjects& objects, engine::Resources& resources, std::string_view effectName,
                                 const glm::vec3& position, const glm::quat& rotation) {
    // A template shown before is found without asking the resources (and building a key).
    for (const Effect& e : effects_)
        if (e.source->name() == effectName && e.object.get()) return &show(objects, *e.source, position, rotation);
    const auto effect = resources.findTemplate(effectName);
    if (!effect) return objects.instantiate(effectName, position, rotation);  // logs the missing name
    return &show(objects, *effect, position, rotation);
}

bool EffectPool::release(engine::Object& object) {
    for (Effect& e : effects_) {
        if (e.object.get() != &object) continue;
        if (!e.resting) {
            e.resting = true;
            object.setActive(false);
        }
        // An effect already at rest still counts as the pool's, so a second finish for it does not
        // destroy the object.
        return true;
    }
    return false;
}

void EffectPool::finish(engine::Object& object) {
    // Looks the pool up without creating one; in a world that has none, the object is simply
    // destroyed.
    auto* pool = engine::servicesOf(object.world()).get<EffectPool>();
    if (!pool || !pool->release(object)) engine::objectsOf(object.world()).destroy(object);
}

int EffectPool::resting() const {
    return static_cast<int>(std::count_if(effects_.begin(), effects_.end(), [](const Effect& e) { return e.resting; }));
}

}  // namespace game
