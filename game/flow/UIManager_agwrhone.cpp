/*
 * Switches the fight UI between named screens and drives the fader that covers each change. The
 * screens start hidden; ShowMenu hides the rest on request, activates the match and starts a fade
 * from black, while FadeOut runs the same fader the other way. Lookups go through the UIMenus list
 * by exact name.
 */
#include "game/flow/UIManager_agwrhone.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/WorldObjects.h"

namespace game {
namespace {
// UIFader turns the image opaque at once, so a change stays black for 0.3 s and then clears over 1
// s, 1.3 s in all.
constexpr float kFadeInDuration = 1.f;
constexpr float kFadeInDelay = 0.3f;
}  // namespace

void UIManager_agwrhone::onCreate() {
    DisableAllScreens();
    objects().keepAcrossScenes(object());
}

void UIManager_agwrhone::DisableAllScreens() {
    for (const UI_Screen& screen : UIMenus) {
        if (engine::Object* o = screen.UI_Gameobject.get()) o->setActive(false);
        else engine::Log::warning("Null ref found in UI with name: " + screen.UI_Name);
    }
}

void UIManager_agwrhone::ShowMenu(const std::string& name, bool disableAllScreens) {
    if (disableAllScreens) DisableAllScreens();
    engine::Object* shown = nullptr;
    // The loop runs to the end, so a later entry overrides an earlier one of the same name, even
    // with an empty reference, which then counts as no menu found.
    for (const UI_Screen& screen : UIMenus)
        if (screen.UI_Name == name) shown = screen.UI_Gameobject.get();
    if (shown) {
        shown->setActive(true);
        // The gameplay controller's result-screen ad step, reached by name so that the UI
        // also runs in scenes without a gameplay controller.
        if (name == "LevelComplete" || name == "GameOver")
            if (engine::Component* flow = objects().findByTypeName("StartMissionGame"))
                flow->invoke("ResultScreenShown", name);
    } else {
        engine::Log::warning("no menu found with name: " + name);
    }
    // Runs even when no screen matched, so a wrong name still fades in.
    if (UIFader* fader = UI_fader.get()) {
        fader->object().setActive(true);
        fader->Fade(FADE::FadeIn, kFadeInDuration, kFadeInDelay);
    }
}

void UIManager_agwrhone::CloseMenu(const std::string& name) {
    for (const UI_Screen& screen : UIMenus)
        if (screen.UI_Name == name)
            if (engine::Object* o = screen.UI_Gameobject.get()) o->setActive(false);
}

// Fading out leaves the image enabled and opaque at the end; it stays black until another fade,
// such as ShowMenu's, clears it.
void UIManager_agwrhone::FadeOut(float seconds) {
    if (UIFader* fader = UI_fader.get()) {
        fader->object().setActive(true);
        fader->Fade(FADE::FadeOut, seconds, 0.f);
    }
}

void UIManager_agwrhone::describe(engine::Describe<UIManager_agwrhone>& d) {
    using Self = UIManager_agwrhone;
    // The cast picks the one-argument ShowMenu, so calling it by name hides the other screens
    // first.
    d.field("UI_fader", &Self::UI_fader)
        .field("UIMenus", &Self::UIMenus)
        .method("DisableAllScreens", &Self::DisableAllScreens)
        .method("ShowMenu", static_cast<void (Self::*)(const std::string&)>(&Self::ShowMenu))
        .method("CloseMenu", &Self::CloseMenu)
        .method("FadeOut", &Self::FadeOut);
}

}  // namespace game
