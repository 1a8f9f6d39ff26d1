#pragma once
// The restart of a result screen: a tap, the Return key, or a punch or kick restarts the
// match — once: later presses during the fade are ignored. Presses on the screen's own
// buttons (Home, Next, Restart) are left to those buttons.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/InputAction.h"
#include "game/flow/UIFader.h"

namespace game {

class GameOverScrn_myown : public engine::Component {
public:
    engine::Ref<UIFader> fader;
    bool restartInProgress = false;

    static constexpr float kFadeDuration = 0.5f;
    static constexpr float kFadeDelay = 0.5f;
    static constexpr float kReloadDelay = 1.f;

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    void RestartLevel();
    void RestartScene();

    static void describe(engine::Describe<GameOverScrn_myown>& d);

private:
    void onCombatInput(INPUTACTION action);
    bool primaryPointerWentDown() const;

    engine::Event<INPUTACTION>::Token subscription_ = 0;
};

}  // namespace game
