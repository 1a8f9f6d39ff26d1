/*
 * Keeps one fighter choice among the portraits and paints each frame to match. Pointer events from
 * the header arrive in Select, Deselect and OnClick; the Selected flag makes the first two leave a
 * chosen portrait's frame alone. A click moves the flag to this portrait and passes its fighter
 * on, to the selection screen if there is one and otherwise straight to GlobalPlayerData.
 */
#include "game/flow/UICharSelectionPortrait.h"

#include "engine/core/Describe.h"
#include "engine/core/WorldObjects.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/GlobalPlayerData.h"
#include "game/flow/IFighterSelection.h"

namespace game {

void UICharSelectionPortrait::colourBorder(const glm::vec4& colour) {
    if (engine::UiImage* border = Border.get()) border->color = colour;
}

void UICharSelectionPortrait::Select() {
    if (Border && !Selected) colourBorder(BorderColorOver);
}

void UICharSelectionPortrait::Deselect() {
    if (!Selected) colourBorder(BorderColorDefault);
}

void UICharSelectionPortrait::OnClick() {
    // Clear first, then set: the reset covers this portrait too, so the other order would leave
    // nothing selected.
    ResetAllButtons(objects());
    Selected = true;
    colourBorder(BorderColorHighlight);
    if (!PlaySFXOnClick.empty()) GlobalAudioPlayer::PlaySFX(PlaySFXOnClick);
    // The fight's swap panel has portraits but no selection screen: the choice must still
    // reach the fighter, or the swap would bring back the same fighter under the new face.
    if (auto* screen = objects().find<IFighterSelection>()) screen->SelectPlayer(PlayerPrefab);
    else GlobalPlayerData::Player1Prefab = PlayerPrefab;
    // Stored on both paths, since the branch above settles only the fighter and not its HUD
    // picture.
    GlobalPlayerData::PlayerHUDPortrait = HUDPortrait;
}

void UICharSelectionPortrait::ResetAllButtons(engine::WorldObjects& objects) {
    for (engine::Object* root : objects.roots())
        for (UICharSelectionPortrait* portrait : root->componentsInChildren<UICharSelectionPortrait>(true))
            portrait->Selected = false;
}

void UICharSelectionPortrait::describe(engine::Describe<UICharSelectionPortrait>& d) {
    using Self = UICharSelectionPortrait;
    d.field("PlayerPrefab", &Self::PlayerPrefab)
        .field("Border", &Self::Border)
        .field("BorderColorDefault", &Self::BorderColorDefault)
        .field("BorderColorOver", &Self::BorderColorOver)
        .field("BorderColorHighlight", &Self::BorderColorHighlight)
        .field("PlaySFXOnClick", &Self::PlaySFXOnClick)
        .field("Selected", &Self::Selected)
        .field("HUDPortrait", &Self::HUDPortrait)
        .method("Select", &Self::Select)
        .method("Deselect", &Self::Deselect)
        .method("OnClick", &Self::OnClick);
}

}  // namespace game
