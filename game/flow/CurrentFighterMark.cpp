/*
 * Compares the name of the spawned player with each portrait's prefab name and switches the
 * portrait's mark to match. With no spawner or player the compared name is empty, so every mark is
 * hidden.
 */
#include "game/flow/CurrentFighterMark.h"

#include "game/core/PlayerSpawn_sh12.h"
#include "game/flow/UICharSelectionPortrait.h"

namespace game {

void CurrentFighterMark::onEnable() {
    const PlayerSpawn_sh12* spawn = PlayerSpawn_sh12::instance.get();
    const engine::Object* fighter = spawn ? spawn->player.get() : nullptr;
    // A fighter made from a template is named after it, with "(Clone)".
    const std::string inRing = fighter ? fighter->name() : std::string();
    for (UICharSelectionPortrait* portrait : object().componentsInChildren<UICharSelectionPortrait>(true)) {
        engine::Object* mark = nullptr;
        for (engine::Object* child : portrait->object().children())
            if (child->name() == "Current") mark = child;
        if (!mark) continue;
        const std::string name = portrait->PlayerPrefab.name();
        // A prefab named "Boxer" matches "Boxer(Clone)"; an unnamed prefab matches nothing.
        mark->setActive(!name.empty() && inRing == name + "(Clone)");
    }
}

}  // namespace game
