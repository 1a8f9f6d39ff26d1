#pragma once
// Where the player's fighter enters the arena: creates the chosen (or default) fighter.
#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

namespace game {

class PlayerSpawn_sh12 : public engine::Component {
public:
    static inline engine::Ref<PlayerSpawn_sh12> instance;

    engine::TemplateRef defaultPlayerPrefab;
    engine::ObjectRef player;
    engine::ObjectRef plyrPosition;

    void onCreate() override;
    void loadPlayer(const engine::TemplateRef& source);
    // Swaps the fighter mid-fight: the old one stays in the scene, deactivated.
    void loadNewPlayer(const engine::TemplateRef& source);

    static void describe(engine::Describe<PlayerSpawn_sh12>& d);
};

}  // namespace game
