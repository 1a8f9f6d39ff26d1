#include "game/flow/UIFader.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"

namespace game {

void UIFader::Fade(FADE fadeDir, float fadeDuration, float StartDelay) {
    if (!img) return;
    switch (fadeDir) {
        case FADE::FadeIn: run(1.f, 0.f, fadeDuration, StartDelay, true); return;
        case FADE::FadeOut: run(0.f, 1.f, fadeDuration, StartDelay, false); return;
    }
}

void UIFader::run(float From, float To, float Duration, float StartDelay, bool DisableOnFinish) {
    // Two fades fighting over one image would leave it to whichever ends last; the newest wins.
    stopSequence("fade");
    // Cover the screen at once: waiting out the start delay with the new screen bare and
    // then going black would flash it.
    img->setAlpha(From);
    img->setEnabled(true);
    startSequence(fadeRoutine(From, To, Duration, StartDelay, DisableOnFinish), "fade");
}

engine::Sequence UIFader::fadeRoutine(float From, float To, float Duration, float StartDelay, bool DisableOnFinish) {
    if (StartDelay > 0.f) co_await (realTime ? engine::realSeconds(StartDelay) : engine::seconds(StartDelay));
    if (!img) co_return;
    img->setEnabled(true);
    img->setAlpha(From);
    float t = 0.f;
    while (t < 1.f) {
        if (!img) co_return;
        img->setAlpha(From + std::max(t, 0.f) * (To - From));
        const float dt = realTime ? time().unscaledDelta() : time().delta();
        t = Duration > 0.f ? t + dt / Duration : 1.f;
        co_await engine::nextFrame();
    }
    if (!img) co_return;
    img->setAlpha(To);
    img->setEnabled(!DisableOnFinish);
}

void UIFader::describe(engine::Describe<UIFader>& d) {
    d.field("img", &UIFader::img).field("realTime", &UIFader::realTime);
}

}  // namespace game
