#pragma once
// The loading panel's spinner: a radial image that fills once every `time` seconds and starts
// again from empty.
#include "engine/core/Component.h"
#include "engine/ui/UiImage.h"

namespace game {

class SpinnerScript : public engine::Component {
public:
    engine::Ref<engine::UiImage> circularSilder;
    float time = 1.f;  // seconds per fill; must be positive

    void onStart() override;
    void onFrame() override;

    static void describe(engine::Describe<SpinnerScript>& d);
};

}  // namespace game
