#include "game/decor/SpinnerScript.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void SpinnerScript::onStart() {
    // A panel opened over a frozen game (a dialog or a full-screen ad holds the scale at 0)
    // must not unfreeze it; otherwise the game runs at normal speed behind the panel.
    if (Component::time().scale() > 0.f) Component::time().setScale(1.f);
    if (circularSilder) circularSilder->fillAmount = 0.f;
    if (!(time > 0.f))
        engine::Log::warning("SpinnerScript on '" + object().name() + "': time must be positive; the spinner stays still");
}

void SpinnerScript::onFrame() {
    if (!circularSilder || !(time > 0.f)) return;
    // While the game is frozen the spinner still turns on real time: it says "please wait".
    const engine::Time& clock = Component::time();
    const float delta = clock.scale() > 0.f ? clock.delta() : clock.unscaledDelta();
    circularSilder->fillAmount += delta / time;
    if (circularSilder->fillAmount >= 1.f) circularSilder->fillAmount = 0.f;
}

void SpinnerScript::describe(engine::Describe<SpinnerScript>& d) {
    d.field("circularSilder", &SpinnerScript::circularSilder).field("time", &SpinnerScript::time);
}

}  // namespace game
