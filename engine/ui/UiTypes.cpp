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
    r.add<UiCanvas>("UiCanvas");
    r.add<UiRect>("UiRect");
    r.add<UiSafeArea>("UiSafeArea");
    r.add<UiImage>("UiImage");
    r.add<UiText>("UiText");
    r.add<UiGroup>("UiGroup");
    r.add<UiSlider>("UiSlider");
    r.add<UiButton>("UiButton");
}

}  // namespace engine
