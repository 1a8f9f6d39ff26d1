#pragma once
// The fighter logic that the animation bridge calls back from the clip events: the player's
// combat or the opponent's actions, on the fighter's root object. The bridge finds it once
// and keeps a handle to it, so a blow costs no look-up by name.
//
// The logic alone decides when an action is over. Its own timed Ready (the attack record's
// duration, the flinch's recovery time) and the animation's end both report to it; the first
// report ends the action, and a report that belongs to an earlier action is dropped.
namespace game {

class IFighterLogic {
public:
    virtual ~IFighterLogic() = default;
    // The moment of a blow: look for what the attack's hit box touches.
    virtual void CheckForHit() = 0;
    // The current action is over; the fighter may act again.
    virtual void Ready() = 0;
    // The animation that began playing at game time `startedAt` has played to its end (an
    // event at the end of its clip, or its state left after a whole pass). Unless a logic
    // knows better, that ends the current action.
    virtual void animationFinished(double startedAt) {
        (void)startedAt;
        Ready();
    }
};

}  // namespace game
