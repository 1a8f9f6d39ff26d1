#pragma once
// One health bar of the fight HUD. The HUD carries two: the player's (isPlayer) and the
// opponent's. Every bar hears the health changes of every fighter; a change to 0 is a
// knock-out, which the bar counts, answers with the win or lose banner and, five seconds
// later, turns into the result screen. The bar also runs the round and fight banners.
#include "engine/core/Component.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace game {

class HealthBar : public engine::Component {
public:
    static inline engine::Ref<HealthBar> instance;  // the bar that woke up last

    engine::Ref<engine::UiText> nameField;  // opponent's name
    engine::ObjectRef Rounds;
    engine::ObjectRef Round2;
    engine::ObjectRef Round3;
    engine::Ref<engine::UiText> player;    // shows RoundcounterPlayer
    engine::Ref<engine::UiText> Opponent;  // shows RoundcounterEnemy
    engine::ObjectRef Fight;
    engine::ObjectRef win;
    engine::ObjectRef lose;
    engine::Ref<engine::UiSlider> HpSlider;
    bool isPlayer = false;
    int RoundcounterEnemy = 0;   // knock-outs of fighters tagged "Enemy" seen by this bar
    int RoundcounterPlayer = 0;  // knock-outs of fighters tagged "Player" seen by this bar
    int ForRound = 0;            // the current round, 0 = first

    static constexpr float kBannerTime = 2.f;
    static constexpr float kResultDelay = 5.f;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    void UpdateHealth(float percentage, engine::Object* GO);
    // Shows the banner of the current round and runs the banner sequence again.
    void RoundText();
    // Hook of the opponent set-up; the name arrives with the opponent's health changes.
    void OppName() {}

    // Called by name.
    void WakeUp();  // publishes this bar, then as RoundText
    void Destroy1();
    void Destroy2();
    void HideOnDestroy();
    void WIN();
    void LOSE();
    void Round();
    void Reload();

    static void describe(engine::Describe<HealthBar>& d);

private:
    void showRoundBanner();
    void writeCounters();
    void countKnockOut(int& counter, const char* logText, const char* banner);
    void showResult(const char* screen, const char* logText);

    engine::Event<float, engine::Object*>::Token subscription_ = 0;
};

}  // namespace game
