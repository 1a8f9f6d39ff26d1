#pragma once
// The result screens of a countdown fight are its dialogs: when the HUD decides the match and
// asks for "LevelComplete" or "GameOver", this opens the dialog named for it. Both health bars
// ask for the result; the dialog (and its ad) opens for the first request only.
#include <string>

#include "engine/core/Component.h"
#include "game/core/IScreenManager.h"
#include "game/flow/GameDialogs.h"

namespace game {

class DialogScreens : public engine::Component, public IScreenManager {
public:
    engine::Ref<GameDialogs> dialogs;
    std::string levelCompleteDialog = "Dia_Success";
    std::string gameOverDialog = "Dia_Failed";

    void ShowMenu(const std::string& name, bool disableAllScreens) override;
    void CloseMenu(const std::string&) override {}
    void DisableAllScreens() override {}
    void FadeOut(float) override {}

    static void describe(engine::Describe<DialogScreens>& d);

private:
    bool resultShown_ = false;
};

}  // namespace game
