#pragma once
// Starts a countdown fight from its mission dialog and runs the commercial break: every
// 174 s of play a 6 s countdown runs on screen, then a panel covers the controls until the
// player dismisses it.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiText.h"

namespace game {

class startmission : public engine::Component {
public:
    static inline bool again = false;  // a dialog is open

    engine::ObjectRef ComercialPanel;
    engine::ObjectRef gamecontrols;
    engine::ObjectRef missionDialoge;
    float timeToCompleteLevel = 6.f;  // seconds left in the commercial countdown
    engine::Ref<engine::UiText> text1;
    bool checking = false;  // the commercial countdown is running
    engine::ObjectRef pauseButton;

    static constexpr float kPlayBetweenBreaks = 174.f;
    static constexpr float kBreakCountdown = 6.f;

    void onStart() override;
    void onFrame() override;

    void StartMission();
    void comercialTime();
    void onResumeComercial();

    static std::string countdownText(float secondsLeft);

    static void describe(engine::Describe<startmission>& d);

private:
    int shownSeconds_ = -1;  // the whole seconds the label shows
};

}  // namespace game
