#include "game/core/GameSettings.h"

#include "engine/core/DataAsset.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace game {

std::shared_ptr<const GameSettings> GameSettings::load(engine::Resources& resources) {
    return resources.findData<GameSettings>("GameSettings");
}

std::shared_ptr<const GameSettings> GameSettings::load(engine::World& world) { return load(world.resources()); }

}  // namespace game
