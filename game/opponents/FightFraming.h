#pragma once
// Frames the fight on top of the follow camera. The follow rule stays as it is (damped along
// the fight line, held between its limits); this component only chooses what it follows and
// from how far: a focus point between the player and the nearest opponent, leaning towards
// the player, and a camera distance that grows when the two stand far apart, so that both stay
// in the picture on every screen shape, a narrow 4:3 one included. The knock-out is a moment:
// the finishing blow slows time down and the camera closes in on the fighter who falls, then
// eases back; a knocked-out player it keeps in the picture until the result, past a wave's
// camera stop if they lie beyond it.
//
// Lives on the camera rig beside `CameraFollow`. While the follow is switched off (the opening
// orbit owns the rig) it does nothing; when someone points the follow at a new fighter (a
// fighter swap), it takes that fighter as the player and keeps following through its focus.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/Health_agwrhone.h"

namespace game {

class CameraFollow;

class FightFraming : public engine::Component {
public:
    float lead = 0.5f;               // how far from the player towards the opponent the focus sits (0 … 1)
    float margin = 1.3f;             // metres kept free beside each fighter
    float maxPullBack = 7.f;         // at most this much farther than the follow's own distance
    float zoomRate = 2.5f;           // per second of real time: how fast the distance follows
    float knockoutSlowMotion = 1.8f; // seconds of real time at the slow-motion time scale
    float knockoutHold = 2.6f;       // seconds of real time the camera stays on the fallen fighter
    float knockoutCloseIn = 1.6f;    // metres closer than the follow's own distance during the hold

    engine::ObjectRef player() const { return player_; }
    engine::ObjectRef focus() const { return focus_; }
    engine::ObjectRef fallen() const { return fallen_; }
    // The follow's distance when the two fighters stand in the middle of the picture.
    float baseDistance() const { return baseDistance_; }

    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    static void describe(engine::Describe<FightFraming>& d);

private:
    void adoptFollowTarget(CameraFollow& follow);
    engine::Object* nearestOpponent(const glm::vec3& from) const;
    // Distance from the fight line that shows [left, right] (world x) with the margins.
    float distanceShowing(float halfSpan) const;
    void onHealthChanged(float percentage, engine::Object* who);
    bool opponentsLeftBesides(const engine::Object* fallen) const;

    engine::ObjectRef player_;
    engine::ObjectRef focus_;
    engine::ObjectRef fallen_;
    double knockoutUntil_ = -1.0;  // real time
    bool areaStopLifted_ = false;  // the wave's camera stop, lifted while the player lies knocked out
    float baseDistance_ = 0.f;
    float distance_ = 0.f;  // eased, in front of the fight line
    Health_agwrhone::OnHealthChange::Token healthToken_ = 0;
};

}  // namespace game
