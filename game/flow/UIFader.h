#pragma once
// The full-screen fader: animates the alpha of one image between black and clear.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/UiImage.h"

namespace game {

enum class FADE { FadeIn = 0, FadeOut = 1 };  // in: opaque to clear; out: clear to opaque

class UIFader : public engine::Component {
public:
    engine::Ref<engine::UiImage> img;
    // Fade on real time instead of game time: the fight opens frozen behind its mission
    // dialog, and a fade on game time would keep the arena black behind it.
    bool realTime = false;

    // Starts a fade after `StartDelay` seconds of game time (or real time, see above). The image covers the screen at
    // the starting alpha from the call on, and a new fade replaces one still running.
    void Fade(FADE fadeDir, float fadeDuration, float StartDelay);

    static void describe(engine::Describe<UIFader>& d);

private:
    void run(float From, float To, float Duration, float StartDelay, bool DisableOnFinish);
    engine::Sequence fadeRoutine(float From, float To, float Duration, float StartDelay, bool DisableOnFinish);
};

}  // namespace game

template <>
struct engine::EnumNames<game::FADE> {
    static constexpr std::string_view typeName = "FADE";
    static constexpr std::array<std::string_view, 2> names{"FadeIn", "FadeOut"};
};
