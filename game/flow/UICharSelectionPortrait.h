#pragma once
// One selectable fighter on the character selection screen: its portrait with a frame that
// lights up under the pointer and stays highlighted while it is the current choice.
// Clicking it makes its fighter the player's fighter for the fights to come, on the
// selection screen and on the fight's swap panel alike.
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateRef.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiImage.h"

namespace game {

class UICharSelectionPortrait : public engine::Component, public engine::PointerHandler {
public:
    engine::TemplateRef PlayerPrefab;     // the fighter this portrait stands for
    engine::Ref<engine::UiImage> Border;  // the portrait's frame
    glm::vec4 BorderColorDefault{1.f, 1.f, 1.f, 1.f};
    glm::vec4 BorderColorOver{0.65f, 0.8f, 1.f, 1.f};
    glm::vec4 BorderColorHighlight{1.f, 0.77f, 0.19f, 1.f};
    std::string PlaySFXOnClick;  // sound effect played on click
    bool Selected = false;
    std::string HUDPortrait;  // sprite of the fighter for the fight's HUD

    void onPointerEnter(const engine::PointerEvent&) override { Select(); }
    void onPointerExit(const engine::PointerEvent&) override { Deselect(); }
    void onPointerClick(const engine::PointerEvent&) override { OnClick(); }

    void Select();
    void Deselect();
    void OnClick();

    // Clears the choice on every portrait of the loaded scenes, hidden ones included; their
    // frames keep their colours.
    static void ResetAllButtons(engine::WorldObjects& objects);

    static void describe(engine::Describe<UICharSelectionPortrait>& d);

private:
    void colourBorder(const glm::vec4& colour);
};

}  // namespace game
