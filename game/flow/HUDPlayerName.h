#pragma once
// The player's name in the fight HUD: the chosen fighter's name as the character selection
// shows it ("CRIMSON COMET"), following a swap of fighter mid-fight. Until a fighter has been
// chosen it names the spawn point's own fighter; a fighter the catalog does not know keeps
// the label's authored text.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiText.h"

namespace engine {
class Template;
}

namespace game {

class HUDPlayerName : public engine::Component {
public:
    engine::Ref<engine::UiText> nameLabel;
    engine::Ref<engine::UiText> shadowLabel;  // optional: a dark copy behind, readable over bright arena lights

    void onCreate() override;
    void onFrame() override;

    static void describe(engine::Describe<HUDPlayerName>& d);

private:
    std::string ownText_;                      // the authored text
    const engine::Template* shownFor_ = nullptr;  // the fighter whose name the label shows
    bool shown_ = false;
};

}  // namespace game
