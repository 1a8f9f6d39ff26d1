#pragma once
// The opponent registry as the player's fighter needs it: which opponents are in play, what
// state each is in, and the news that the player has died. The opponents' subsystem sits
// above the fighting core, so it implements this and installs it at start-up; without one
// the player simply sees no opponents (no attacks on a downed opponent) and tells no one.
#include <vector>

#include "engine/core/Object.h"
#include "game/core/UnitState.h"

namespace game {

class IOpponentRegistry {
public:
    virtual ~IOpponentRegistry() = default;

    // The opponents that exist and are active, oldest first.
    virtual std::vector<engine::Object*> activeOpponents() = 0;
    // The opponent's own state (opponents keep theirs in a field of their own).
    virtual UNITSTATE opponentState(const engine::Object& opponent) const = 0;
    // The player's fighter is dead: hold every opponent.
    virtual void PlayerHasDied() = 0;

    // The registry in use (the opponents' registry lives as long as the app), or nullptr.
    static IOpponentRegistry* installed() { return installed_; }
    static void install(IOpponentRegistry* registry) { installed_ = registry; }

private:
    static inline IOpponentRegistry* installed_ = nullptr;
};

}  // namespace game
