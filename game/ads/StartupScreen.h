#pragma once
// The start-up scene's loading screen: a bar that fills over the real wait of the ad
// orchestrator's start-up and a line saying what is happening. While the services start and
// the remote configuration is fetched the bar creeps towards a third (the wait has no known
// length); once the next scene is scheduled it runs on to full in step with that delay.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdsScript.h"

namespace game {

class StartupScreen : public engine::Component {
public:
    engine::Ref<AdsScript> orchestrator;
    engine::Ref<engine::UiImage> bar;  // a horizontally filled image
    engine::Ref<engine::UiText> status;

    static constexpr float kWaitingShare = 0.35f;  // of the bar, for the open-ended wait
    static constexpr float kWaitingPace = 1.5f;    // seconds for the waiting part to get ~63% there

    void onStart() override;
    void onFrame() override;

    static void describe(engine::Describe<StartupScreen>& d);

private:
    void show(const char* line);

    double waitStartedAt_ = 0.0;
    float fillAtSchedule_ = -1.f;
    const char* shown_ = nullptr;
};

}  // namespace game
