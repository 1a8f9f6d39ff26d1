#pragma once
// The fight UI's screen manager: a list of named screens shown and hidden by name, each
// change ending with a fade from black. Lives on the "UI" object, which survives scene loads.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/IScreenManager.h"
#include "game/flow/UIFader.h"
#include "game/flow/UI_Screen.h"

namespace game {

class UIManager_agwrhone : public engine::Component, public IScreenManager {
public:
    engine::Ref<UIFader> UI_fader;
    std::vector<UI_Screen> UIMenus;  // names need not be unique

    void onCreate() override;

    void DisableAllScreens() override;
    // Shows the last screen of that name, after hiding all others when asked to.
    void ShowMenu(const std::string& name, bool disableAllScreens) override;
    void ShowMenu(const std::string& name) { ShowMenu(name, true); }
    // Hides every screen of that name; no fade.
    void CloseMenu(const std::string& name) override;
    // The fader to black over `seconds`.
    void FadeOut(float seconds) override;

    static void describe(engine::Describe<UIManager_agwrhone>& d);
};

}  // namespace game
