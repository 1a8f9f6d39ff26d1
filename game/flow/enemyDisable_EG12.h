#pragma once
// The match flow's button handler: the pause, success, fail and fighter-swap panels call it.
// It also paces the result and pause screens' ads with a counter kept for the whole run, and
// shows the loading panel on every N-th call, N being the remote setting "ShowAdAfterLevel".
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class GameOverScrn_myown;

class enemyDisable_EG12 : public engine::Component {
public:
    static inline engine::Ref<enemyDisable_EG12> instance;
    static inline int show_even_ad = 1;  // pause and result calls since the app started, from 1

    engine::ObjectRef pausePanel;
    engine::ObjectRef sucessPanel;
    engine::ObjectRef failPanel;
    engine::ObjectRef buttonPause;
    engine::Ref<GameOverScrn_myown> Script;
    engine::ObjectRef PlayerSelectPanel;
    engine::ObjectRef touchscreen;
    engine::ObjectRef hood;
    engine::ObjectRef Loadingpanelll;
    engine::ObjectRef outerr;

    static constexpr const char* kHomeScene = "Main_Menu_myown";
    static constexpr const char* kLevelSelectionScene = "LevelSelection";

    void onCreate() override;

    // Buttons.
    void onClickPause();
    void onClickResume();
    void onClickRestart();
    void onClickHome();
    void next();
    void onClickContinue();
    void SelectPlayerOnRuntime();
    void camera();
    void Onwake();

    // Called by name after a delay, and by the screen manager (Loadinggg).
    void restart1();
    void home1();
    void Text();
    void showAddd();
    void HideLoadingpanellll();
    void Loadinggg();

    // N of "ShowAdAfterLevel": the text as a decimal integer (surrounding blanks and a sign
    // allowed), nothing for an empty text or one that is not a number.
    static std::optional<int> parseAdPacing(std::string_view text);

    static void describe(engine::Describe<enemyDisable_EG12>& d);

private:
    void hidePanels();
};

}  // namespace game
