#include "game/core/TimeToLive.h"

#include "game/core/EffectPool.h"

namespace game {

void TimeToLive::DestroyGO() { EffectPool::finish(object()); }

}  // namespace game
