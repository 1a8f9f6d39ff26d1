/*
 * Maps a requested result screen to the name of a dialog method and invokes it on the linked
 * component, once per instance.
 */
#include "game/flow/DialogScreens.h"

#include "engine/core/Describe.h"

namespace game {

void DialogScreens::ShowMenu(const std::string& name, bool /*disableAllScreens*/) {
    if (!dialogs || resultShown_) return;
    const std::string* dialog = name == "LevelComplete" ? &levelCompleteDialog : name == "GameOver" ? &gameOverDialog : nullptr;
    // Unknown names leave before the latch is set, so they don't use it up.
    if (!dialog) return;
    resultShown_ = true;
    dialogs->invoke(*dialog);
}

void DialogScreens::describe(engine::Describe<DialogScreens>& d) {
    d.field("dialogs", &DialogScreens::dialogs)
        .field("levelCompleteDialog", &DialogScreens::levelCompleteDialog)
        .field("gameOverDialog", &DialogScreens::gameOverDialog);
}

}  // namespace game
