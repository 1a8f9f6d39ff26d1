#pragma once
// A sprite (or a plain coloured rectangle) filling its UiRect. A filled image shows only
// `fillAmount` of itself: a bar growing from one side, or a pie growing round the centre.
#include <array>
#include <string>
#include <string_view>

#include "engine/ui/UiGraphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class UiImage : public UiGraphic {
public:
    std::string sprite;  // a name under assets/sprites (PNG, without extension); empty: plain colour
    FillMethod fillMethod = FillMethod::None;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left (where the pie starts).
    int fillOrigin = 0;
    bool fillClockwise = true;  // Radial360
    float fillAmount = 1.f;
    bool preserveAspect = false;  // fit the sprite inside the rectangle without stretching
    // An image over the whole screen (a loading panel's or a paused fight's dimmer) beneath
    // which the picture may stand still while it shows: what it covers is drawn once and kept.
    bool freezesBelow = false;

    Kind uiKind() const override { return Kind::Image; }

    // Width over height of the sprite, 0 when unknown (read once from the file's header).
    float spriteAspect() const;

    static void describe(Describe<UiImage>& d);

private:
    mutable std::string aspectOf_;
    mutable float aspect_ = 0.f;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::FillMethod> {
    static constexpr std::string_view typeName = "FillMethod";
    static constexpr std::array<std::string_view, 4> names{"None", "Horizontal", "Vertical", "Radial360"};
};
