/*
 * Swaps two states of the privacy panel: either the text and its close button are shown, or the
 * button that opens them. Each handler sets all three objects, so pressing twice changes nothing
 * more.
 */
#include "game/shell/PP_ZA12.h"

#include "engine/core/Describe.h"

namespace game {
namespace {
// An unset or vanished object is skipped, so the panel works with some of its references empty.
void show(const engine::ObjectRef& object, bool shown) {
    if (engine::Object* o = object.get()) o->setActive(shown);
}
}  // namespace

void PP_ZA12::OnPrivacyButtonClicked() {
    show(scrollview, true);
    show(crossbt, true);
    show(privacyButton, false);
}

void PP_ZA12::OnExitButtonClicked() {
    show(scrollview, false);
    show(crossbt, false);
    show(privacyButton, true);
}

void PP_ZA12::describe(engine::Describe<PP_ZA12>& d) {
    d.field("scrollview", &PP_ZA12::scrollview)
        .field("crossbt", &PP_ZA12::crossbt)
        .field("privacyButton", &PP_ZA12::privacyButton)
        .method("OnPrivacyButtonClicked", &PP_ZA12::OnPrivacyButtonClicked)
        .method("OnExitButtonClicked", &PP_ZA12::OnExitButtonClicked);
}

}  // namespace game
