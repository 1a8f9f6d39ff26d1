#pragma once
// The level countdown of a countdown fight. The time limit depends on the scene's build
// index; when it runs out the time's-up dialog opens. The display reads "0m:ss", so 1000 s
// shows as 016:40. Lives on the object of the scene's dialogs, whose sound source it loops.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiText.h"

namespace game {

class TimeController : public engine::Component {
public:
    engine::Ref<engine::UiText> timeTM;
    // Seconds per build index.
    std::vector<int> timeToCompleteLevels{1000, 1000, 600, 600, 400, 300, 300, 300, 300, 300, 200, 200, 20};
    float timeToCompleteLevel = 0.f;  // seconds left
    static inline bool isTimeOver = false;    // the time-out has been handled
    static inline bool isGamePaused = false;  // the countdown is stopped (by the dialogs)
    engine::ObjectRef buttonPaused;
    engine::ObjectRef zoomSprite;
    engine::ObjectRef GameControls;

    // A scene beyond the table gets the time most levels have, not 0 (which would time out at
    // once).
    static constexpr int kDefaultLevelTime = 300;

    void onStart() override;
    void onFrame() override;

    void Pasue();  // the pause button

    // "0" + whole minutes + ":" + seconds with two digits.
    static std::string display(float secondsLeft);
    static int levelTime(const std::vector<int>& table, int buildIndex);

    static void describe(engine::Describe<TimeController>& d);
};

}  // namespace game
