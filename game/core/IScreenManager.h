#pragma once
// The fight UI's screen manager as the layers below the match flow need it: the input
// manager shows the on-screen controls on top of whatever else is showing, the waves and the
// kill box fade to black and show the result screen. The match-flow UI implements it; code
// below finds it with world().find<IScreenManager>() and skips the step when there is none.
#include <string>

namespace game {

class IScreenManager {
public:
    virtual ~IScreenManager() = default;
    // Shows the last screen of that name, after hiding all others when asked to.
    virtual void ShowMenu(const std::string& name, bool disableAllScreens) = 0;
    virtual void CloseMenu(const std::string& name) = 0;
    virtual void DisableAllScreens() = 0;
    // Fades the screen to black over `seconds` (nothing when the manager has no fader).
    virtual void FadeOut(float seconds) = 0;
};

}  // namespace game
