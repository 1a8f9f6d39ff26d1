#pragma once
// The fighting core's view of the opponent registry, answered from EnemyManager. Installed
// once when the opponents' types are registered.
#include "game/core/IOpponentRegistry.h"

namespace game {

class OpponentRegistry : public IOpponentRegistry {
public:
    // activeEnemies as last rebuilt, without the entries that have gone since.
    std::vector<engine::Object*> activeOpponents() override;
    UNITSTATE opponentState(const engine::Object& opponent) const override;
    void PlayerHasDied() override;

    static OpponentRegistry& shared();
};

}  // namespace game
