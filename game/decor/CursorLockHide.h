#pragma once
// For scenes walked with the mouse: hides the cursor and holds it locked in the window. The
// cursor comes back when the scene goes, so that the next screen's buttons can be clicked.
#include "engine/core/Component.h"

namespace game {

class CursorLockHide : public engine::Component {
public:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    static void describe(engine::Describe<CursorLockHide>&) {}
};

}  // namespace game
