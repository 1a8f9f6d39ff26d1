/*
 * Polls the current fighter each frame and rewrites the label, and its optional shadow, when that
 * fighter changes.
 */
#include "game/flow/HUDPlayerName.h"

#include "game/core/FighterCatalog.h"
#include "game/core/FighterDisplayName.h"
#include "game/core/GlobalPlayerData.h"
#include "game/core/PlayerSpawn_sh12.h"

namespace game {

void HUDPlayerName::onCreate() {
    if (nameLabel) ownText_ = nameLabel->text;
}

void HUDPlayerName::onFrame() {
    if (!nameLabel) return;
    const engine::TemplateRef* fighter = &GlobalPlayerData::Player1Prefab;
    if (!*fighter && PlayerSpawn_sh12::instance) fighter = &PlayerSpawn_sh12::instance->defaultPlayerPrefab;
    // Looked up only when the fighter changes: a frame otherwise compares one pointer.
    if (shown_ && fighter->get() == shownFor_) return;
    shown_ = true;
    shownFor_ = fighter->get();
    // No fighter and an unknown fighter both give a null entry, hence the authored text.
    const FighterEntry* entry = *fighter ? FighterCatalog::of(resources()).find(fighter->name()) : nullptr;
    nameLabel->text = entry ? fighterDisplayName(*entry) : ownText_;
    if (shadowLabel) shadowLabel->text = nameLabel->text;
}

void HUDPlayerName::describe(engine::Describe<HUDPlayerName>& d) {
    d.field("nameLabel", &HUDPlayerName::nameLabel).field("shadowLabel", &HUDPlayerName::shadowLabel);
}

}  // namespace game
