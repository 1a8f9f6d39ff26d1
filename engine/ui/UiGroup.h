#pragma once
// Settings for a whole branch of the UI: its opacity, whether its buttons can be used, and
// whether it takes pointers at all (a branch that does not lets them through to what is under
// it). Nested groups multiply their alpha and combine their switches.
#include "engine/core/Describe.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/UiPart.h"

namespace engine {

class UiGroup : public UiPart {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksPointers = true;

    Kind uiKind() const override { return Kind::Group; }

    static void describe(Describe<UiGroup>& d) {
        d.field("alpha", &UiGroup::alpha)
            .field("interactable", &UiGroup::interactable)
            .field("blocksPointers", &UiGroup::blocksPointers);
    }
};

}  // namespace engine
