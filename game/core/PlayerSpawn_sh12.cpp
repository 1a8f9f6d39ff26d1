/*
 * Instantiates the player's fighter from a template and keeps a reference to it in player. At
 * creation GlobalPlayerData::Player1Prefab takes precedence over the default, and the fighter is
 * put at this object's position. A later swap passes the position on through plyrPosition and
 * points the camera at the newcomer.
 */
#include "game/core/PlayerSpawn_sh12.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/WorldObjects.h"
#include "game/core/GlobalPlayerData.h"

namespace game {

void PlayerSpawn_sh12::onCreate() {
    instance = this;
    if (GlobalPlayerData::Player1Prefab) {
        loadPlayer(GlobalPlayerData::Player1Prefab);
        return;
    }
    if (defaultPlayerPrefab) loadPlayer(defaultPlayerPrefab);
    else engine::Log::info("Please assign a default player prefab in the  playerSpawnPoint");
}

void PlayerSpawn_sh12::loadPlayer(const engine::TemplateRef& source) {
    if (!source) return;
    engine::Object& fighter = objects().instantiate(*source.get());
    player = fighter.ref();
    engine::Log::info("SelectionPlayer: " + fighter.name());
    fighter.transform().setPosition(transform().position());
    engine::Log::info("load player here");
}

void PlayerSpawn_sh12::loadNewPlayer(const engine::TemplateRef& source) {
    if (!source) return;
    // plyrPosition carries the position from the old fighter to the new one, so it is updated
    // before player is reassigned. Without it, the new fighter is not moved from where instantiate
    // puts it.
    if (plyrPosition && player) plyrPosition->transform().setPosition(player->transform().position());
    if (player) player->setActive(false);
    engine::Object& fighter = objects().instantiate(*source.get());
    player = fighter.ref();
    if (plyrPosition) fighter.transform().setPosition(plyrPosition->transform().position());
    // The fight camera belongs to a later layer of the game: reach it through the registry.
    if (engine::Component* camera = objects().findByTypeName("CameraFollow")) camera->setObjectField("target", player);
}

void PlayerSpawn_sh12::describe(engine::Describe<PlayerSpawn_sh12>& d) {
    d.field("defaultPlayerPrefab", &PlayerSpawn_sh12::defaultPlayerPrefab)
        .field("player", &PlayerSpawn_sh12::player)
        .field("plyrPosition", &PlayerSpawn_sh12::plyrPosition);
}

}  // namespace game
