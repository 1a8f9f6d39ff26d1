#pragma once
// The base of the opponent's reflexes: behaviour that sits beside its AI and answers the
// blows it receives (a counter after a block, breaking free of a long string). A reflex
// listens to the blows its opponent takes or blocks, takes note, and acts in its own frame
// through the opponent's own actions, only while the opponent may act at all.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "game/core/DamageObject.h"

namespace game {

class EnemyAI;

class OpponentReflex : public engine::Component {
public:
    void onStart() override;
    void onDestroy() override;

protected:
    // One blow that reached the opponent, blocked or not; its reaction has not yet played.
    virtual void blowReceived(const DamageObject& blow, bool blocked) = 0;

    // The opponent's AI, or nullptr when this object has none.
    EnemyAI* ai() const { return ai_.get(); }
    // The opponent is alive, its AI on and running, and the player within its attack range.
    bool mayAnswer() const;
    float now() const { return static_cast<float>(time().gameTime()); }

private:
    engine::Ref<EnemyAI> ai_;
    engine::Event<const DamageObject&, bool>::Token subscription_ = 0;
};

}  // namespace game
