#pragma once
// A bar showing a value from 0 to 1: the layout stretches the `fill` rectangle from the start
// edge to the value and puts the `handle` at the value. An interactable slider follows the
// pointer that presses it.
#include <array>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiPart.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class UiSlider : public UiPart, public PointerHandler {
public:
    float value = 1.f;
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool interactable = false;  // most sliders of the game only show a value

    Event<float> changed;  // raised when a pointer changes the value

    Kind uiKind() const override { return Kind::Slider; }
    void setValue(float v);

    // Called by the layout before the slider's children are placed.
    void placeParts();

    void onPointerDown(const PointerEvent& e) override { follow(e); }
    void onPointerDrag(const PointerEvent& e) override { follow(e); }

    static void describe(Describe<UiSlider>& d);

private:
    void follow(const PointerEvent& e);
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::SliderDirection> {
    static constexpr std::string_view typeName = "SliderDirection";
    static constexpr std::array<std::string_view, 4> names{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};
