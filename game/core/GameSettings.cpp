#include "game/core/GameSettings.h"

#include "engine/core/DataAsset.h"
#include "engine/core/World.h"

namespace game {

std::shared_ptr<const GameSettings> GameSettings::load(engine::World& world) {
    return world.resources().findData<GameSettings>("GameSettings");
}

}  // namespace game
