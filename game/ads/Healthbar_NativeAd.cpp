#include "game/ads/Healthbar_NativeAd.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void Healthbar_NativeAd::onStart() {
    if (engine::UiImage* image = circularSilder.get()) image->fillAmount = 0.f;
}

void Healthbar_NativeAd::onFrame() {
    engine::UiImage* image = circularSilder.get();
    if (!image) return;
    // No duration means nothing to wait for; dividing by it would fill the ring with NaN.
    const float step = time > 0.f ? Component::time().delta() / time : 1.f;
    image->fillAmount = std::clamp(image->fillAmount + step, 0.f, 1.f);
}

}  // namespace game
