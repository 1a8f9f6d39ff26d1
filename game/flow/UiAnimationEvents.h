#pragma once
// Lets an animation clip drive a piece of UI: the clip's events call these methods on the
// animated object (the loading panel's pulsing dots, a dialog whose buttons come in late).
#include <vector>

#include "engine/core/Component.h"

namespace game {

class UiAnimationEvents : public engine::Component {
public:
    std::vector<engine::ObjectRef> items;
    float dimAlpha = 0.25f;  // what Pulse leaves the other items at

    // Lights item i fully and dims the others (alpha of their images and texts).
    void Pulse(int index);
    void ShowItem(int index);
    void HideItem(int index);

    static void describe(engine::Describe<UiAnimationEvents>& d);

private:
    engine::Object* item(int index) const;
};

}  // namespace game
