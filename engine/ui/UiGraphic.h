#pragma once
// What images and texts share: a colour with alpha, whether the graphic catches pointers,
// and the tint its button gives it. A disabled graphic is neither drawn nor hit.
#include <glm/glm.hpp>

#include "engine/core/TypeInfo.h"
#include "engine/ui/UiPart.h"

namespace engine {

class UiGraphic : public UiPart {
public:
    glm::vec4 color{1.f, 1.f, 1.f, 1.f};
    bool catchesPointers = true;  // hit by pointers (and so hides what lies under it from them)

    void setAlpha(float alpha) { color.a = alpha; }
    float alpha() const { return color.a; }

    // Set by the layout pass from the button that uses this graphic; multiplies `color`.
    glm::vec4 tint() const { return tint_; }
    void setTint(glm::vec4 tint) { tint_ = tint; }

protected:
    template <class T>
    static void describeGraphic(Describe<T>& d) {
        d.field("color", static_cast<glm::vec4 T::*>(&UiGraphic::color))
            .field("catchesPointers", static_cast<bool T::*>(&UiGraphic::catchesPointers));
    }

private:
    glm::vec4 tint_{1.f};
};

}  // namespace engine
