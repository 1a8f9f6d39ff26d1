/*
 * Runs the first-visit help of the fighter choice, keyed on the stored Image value: 0 allows
 * paging, while 1 makes onStart hide the help and swap the continue buttons. ImageChange and
 * ImageBack step Count through Images. The flags check and check2 hold the pages at the second one
 * until the player goes back or HelpScreen_Active lets them move on. The stored value is only read
 * here.
 */
#include "game/shell/CharacterSelect_EG12.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/PrefKeys.h"
#include "game/shell/CharSelection_myown.h"

namespace game {
namespace {

void show(const engine::ObjectRef& object, bool shown) {
    if (engine::Object* o = object.get()) o->setActive(shown);
}

// Without a preference store the answer is 0, so the help behaves as on a first visit.
int seenBefore(engine::Services& services) {
    const auto* prefs = services.get<engine::PreferenceStore>();
    return prefs ? prefs->getInt(prefkeys::Image) : 0;
}

}  // namespace

void CharacterSelect_EG12::onStart() {
    instance = this;
    if (seenBefore(services()) == 1) {
        show(Help_Scree, false);
        show(B1, false);
        show(B2, false);
        show(Nxt_Button, false);
        show(Nxt_Button2, true);
    }
}

void CharacterSelect_EG12::ImageChange() {
    if (seenBefore(services()) != 0 || !check2) return;
    const int pages = static_cast<int>(Images.size());
    if (Count + 1 >= pages) return;  // already on the last page
    // A Count of -1 has no page to hide and simply moves to page 0.
    if (Count >= 0) show(Images[static_cast<std::size_t>(Count)], false);
    ++Count;
    show(Images[static_cast<std::size_t>(Count)], true);
    // Reaching page 1 holds the paging: with three pages, one call goes from 0 to 1 and the next
    // returns early until check2 is set again.
    if (Count == 1 && check) {
        check = false;
        check2 = false;
    }
}

void CharacterSelect_EG12::ImageBack() {
    // Back at the teams, the coach mark shows the teams' step again, and the next team opened
    // moves it on once more.
    if (seenBefore(services()) != 0 || Count <= 0) return;
    show(Images[static_cast<std::size_t>(Count)], false);
    --Count;
    show(Images[static_cast<std::size_t>(Count)], true);
    check = true;
    check2 = true;
}

void CharacterSelect_EG12::HelpScreen_Active() {
    engine::Log::info("Plat Gameee");
    if (CharSelection_myown* screen = CharSelection_myown::ins_char.get()) screen->PlayersOff();
    show(Help_Scree, true);
    // Only check2 is set; check stays as it is, so a hold already used up does not come back.
    check2 = true;
    if (engine::Object* o = charselct.get())
        if (auto* screen = o->component<CharSelection_myown>()) screen->OnContinueButtonClick();
}

void CharacterSelect_EG12::describe(engine::Describe<CharacterSelect_EG12>& d) {
    using Self = CharacterSelect_EG12;
    d.field("Images", &Self::Images)
        .field("B1", &Self::B1)
        .field("B2", &Self::B2)
        .field("charselct", &Self::charselct)
        .field("Count", &Self::Count)
        .field("Help_Scree", &Self::Help_Scree)
        .field("check", &Self::check)
        .field("check2", &Self::check2)
        .field("Nxt_Button", &Self::Nxt_Button)
        .field("Nxt_Button2", &Self::Nxt_Button2)
        .method("ImageChange", &Self::ImageChange)
        .method("ImageBack", &Self::ImageBack)
        .method("HelpScreen_Active", &Self::HelpScreen_Active);
}

}  // namespace game
