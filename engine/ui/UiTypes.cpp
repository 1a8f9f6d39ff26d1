/*
 * Enters the UI's concrete component classes, the safe area among them, in the global
 * TypeRegistry, one line for each. The shared base UiPart is not entered, so a line for one class
 * does not cover another.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSafeArea.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace engine {

void registerUiTypes() {
    auto& r = TypeRegistry::global();
    ENGINE_REGISTER(r, UiCanvas);
    ENGINE_REGISTER(r, UiRect);
    ENGINE_REGISTER(r, UiSafeArea);
    ENGINE_REGISTER(r, UiImage);
    ENGINE_REGISTER(r, UiText);
    ENGINE_REGISTER(r, UiGroup);
    ENGINE_REGISTER(r, UiSlider);
    ENGINE_REGISTER(r, UiButton);
}

}  // namespace engine
