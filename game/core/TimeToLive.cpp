/*
 * Ends an object's timed life through the effect pool, with DestroyGO registered under the name
 * its delayed call uses.
 */
#include "game/core/TimeToLive.h"

#include "engine/core/Describe.h"
#include "game/core/EffectPool.h"

namespace game {

void TimeToLive::DestroyGO() { EffectPool::finish(object()); }

void TimeToLive::describe(engine::Describe<TimeToLive>& d) {
    d.field("LifeTime", &TimeToLive::LifeTime).method("DestroyGO", &TimeToLive::DestroyGO);
}

}  // namespace game
