/*
 * Gives animation events three simple actions on a list of UI objects, addressed by index. They
 * share one lookup, which turns a bad index or an empty reference into a skipped step.
 */
#include "game/flow/UiAnimationEvents.h"

#include "engine/core/Describe.h"
#include "engine/ui/UiGraphic.h"

namespace game {

engine::Object* UiAnimationEvents::item(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(index)].get();
}

// Each call sets the alpha of all items afresh: with three items and dimAlpha 0.25, Pulse(1) gives
// 0.25, 1, 0.25. An index outside the list dims them all.
void UiAnimationEvents::Pulse(int index) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (engine::Object* o = item(i))
            for (engine::UiGraphic* g : o->componentsOf<engine::UiGraphic>()) g->setAlpha(i == index ? 1.f : dimAlpha);
}

void UiAnimationEvents::ShowItem(int index) {
    if (engine::Object* o = item(index)) o->setActive(true);
}

void UiAnimationEvents::HideItem(int index) {
    if (engine::Object* o = item(index)) o->setActive(false);
}

void UiAnimationEvents::describe(engine::Describe<UiAnimationEvents>& d) {
    d.field("items", &UiAnimationEvents::items)
        .field("dimAlpha", &UiAnimationEvents::dimAlpha)
        .method("Pulse", &UiAnimationEvents::Pulse)
        .method("ShowItem", &UiAnimationEvents::ShowItem)
        .method("HideItem", &UiAnimationEvents::HideItem);
}

}  // namespace game
