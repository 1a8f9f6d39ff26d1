/*
 * Keeps a button's pointer state and runs its bindings on a click. Pointer events maintain two
 * lists of ids, those pressing and those over the button, and the pressed look follows from
 * comparing them. Usability is checked both at the press and at the click, so a button switched
 * off in between does not fire.
 */
#include "engine/ui/UiButton.h"

#include <algorithm>

#include "engine/core/Describe.h"

namespace engine {
namespace {
void addOnce(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
}  // namespace

// The same id must be in both lists: pointer 1 pressed here but dragged away, with pointer 2 slid
// in from elsewhere, does not count.
bool UiButton::pressed() const {
    return std::any_of(pressing_.begin(), pressing_.end(),
                       [&](int id) { return std::find(over_.begin(), over_.end(), id) != over_.end(); });
}

void UiButton::click() {
    if (!usable()) return;
    // A binding may destroy this button's object; the bindings are copied first.
    const std::vector<ButtonBinding> bindings = onClick;
    const std::string name = object().name();
    for (const ButtonBinding& b : bindings) b.invoke(name);
    clicked.raise();
}

UiGraphic* UiButton::graphic() const {
    if (UiGraphic* g = targetGraphic.get()) return g;
    return component<UiGraphic>();
}

glm::vec4 UiButton::currentTint() const {
    if (!usable()) return disabledColor;
    return pressed() ? pressedColor : normalColor;
}

void UiButton::onPointerDown(const PointerEvent& e) {
    if (usable()) addOnce(pressing_, e.pointerId);
}

// Removed whether or not the button is usable, so one disabled during a press still lets go.
void UiButton::onPointerUp(const PointerEvent& e) { std::erase(pressing_, e.pointerId); }

void UiButton::onPointerEnter(const PointerEvent& e) { addOnce(over_, e.pointerId); }

void UiButton::onPointerExit(const PointerEvent& e) { std::erase(over_, e.pointerId); }

void UiButton::onPointerClick(const PointerEvent&) { click(); }

void UiButton::onDisable() {
    // The router sends nothing to inactive handlers, so ids left here would never be removed and
    // the button could come back looking pressed.
    pressing_.clear();
    over_.clear();
}

void UiButton::describe(Describe<UiButton>& d) {
    d.field("interactable", &UiButton::interactable)
        .field("targetGraphic", &UiButton::targetGraphic)
        .field("normalColor", &UiButton::normalColor)
        .field("pressedColor", &UiButton::pressedColor)
        .field("disabledColor", &UiButton::disabledColor)
        .field("onClick", &UiButton::onClick)
        .method("click", &UiButton::click);
}

}  // namespace engine
