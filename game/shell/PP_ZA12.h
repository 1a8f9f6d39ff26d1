#pragma once
// The privacy panel of the main menu: a button opens the privacy text with its close button.
#include "engine/core/Component.h"

namespace game {

class PP_ZA12 : public engine::Component {
public:
    engine::ObjectRef scrollview;     // the privacy text
    engine::ObjectRef crossbt;        // its close button
    engine::ObjectRef privacyButton;  // the button that opens it

    void OnPrivacyButtonClicked();
    void OnExitButtonClicked();

    static void describe(engine::Describe<PP_ZA12>& d);
};

}  // namespace game
