#pragma once
// The fighter logic that the animation bridge calls back from the clip events: the player's
// combat or the opponent's actions, on the fighter's root object. The bridge finds it once
// and keeps a handle to it, so a blow costs no look-up by name.
namespace game {

class IFighterLogic {
public:
    virtual ~IFighterLogic() = default;
    // The moment of a blow: look for what the attack's hit box touches.
    virtual void CheckForHit() = 0;
    // The current action is over; the fighter may act again.
    virtual void Ready() = 0;
};

}  // namespace game
