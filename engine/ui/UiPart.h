#pragma once
// The common base of the UI's own components, so that the layout pass can sort the
// components of an object with one cast each.
#include "engine/core/Component.h"

namespace engine {

class UiPart : public Component {
public:
    enum class Kind { Canvas, Rect, Image, Text, Group, Slider, Button, SafeArea };
    virtual Kind uiKind() const = 0;
};

}  // namespace engine
