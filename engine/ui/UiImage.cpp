/*
 * Works out a sprite's width over height for fitting, remembering the answer for the current
 * sprite name, and lists the fields that data can set.
 */
#include "engine/ui/UiImage.h"

#include "engine/core/Describe.h"
#include "engine/ui/SpriteSize.h"

namespace engine {

float UiImage::spriteAspect() const {
    if (sprite.empty()) return 0.f;
    if (aspectOf_ != sprite) {
        // The name is stored even if the size turns out unreadable, so the 0 is kept until the
        // name changes.
        aspectOf_ = sprite;
        const glm::ivec2 size = spriteSize(resources(), sprite);
        // 256 by 128 gives 2; a height of 0 gives 0 for unknown.
        aspect_ = size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 0.f;
    }
    return aspect_;
}

void UiImage::describe(Describe<UiImage>& d) {
    describeGraphic(d);
    d.field("sprite", &UiImage::sprite)
        .field("fillMethod", &UiImage::fillMethod)
        .field("fillOrigin", &UiImage::fillOrigin)
        .field("fillClockwise", &UiImage::fillClockwise)
        .field("fillAmount", &UiImage::fillAmount)
        .field("preserveAspect", &UiImage::preserveAspect)
        .field("freezesBelow", &UiImage::freezesBelow);
}

}  // namespace engine
