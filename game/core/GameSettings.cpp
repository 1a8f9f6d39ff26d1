/*
 * Fetches the shared settings record by its fixed name; callers get it read-only.
 */
#include "game/core/GameSettings.h"

#include "engine/core/DataAsset.h"
#include "engine/core/Resources.h"

namespace game {

std::shared_ptr<const GameSettings> GameSettings::load(engine::Resources& resources) {
    return resources.findData<GameSettings>("GameSettings");
}

}  // namespace game
