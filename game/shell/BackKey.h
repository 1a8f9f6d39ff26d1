#pragma once
// The phone's back key (Escape on the desktop) on a menu screen: it taps the screen's own
// button for going back. Steps are tried in order; the first whose `whenShown` object is on
// screen (or that names none) taps its `button`, so an open panel closes before the screen
// is left. A button that is not usable (hidden, disabled, covered by a loading screen) is not
// tapped.
//
//   { "type": "BackKey", "steps": [ { "whenShown": "settings", "button": "settingsClose" },
//                                   { "button": "backButton" } ] }
#include <vector>

#include "engine/core/Component.h"

namespace game {

struct BackStep {
    static constexpr const char* kRecordName = "BackStep";

    engine::ObjectRef whenShown;  // none: always
    engine::ObjectRef button;

    static void describe(engine::Describe<BackStep>& d);
};

class BackKey : public engine::Component {
public:
    std::vector<BackStep> steps;

    void onFrame() override;
    // What the key does now; false when no step applied.
    bool press();

    static void describe(engine::Describe<BackKey>& d);

private:
    void pressByName() { press(); }
};

}  // namespace game
