#pragma once
// An opponent that waits its turn circles the player with the others instead of queuing in
// front of them. Sits beside the opponent's AI: while the registry holds this opponent back
// (any tactic but ENGAGE) and the AI only walks or stands to keep its distance, this walks it
// to its own place on a ring around the player (CrowdRing) and lets the ring turn slowly to
// and fro. Everything else stays the AI's: it attacks a player who steps into its range, it
// flinches and falls as always, and when the registry deals it ENGAGE (an attacker's place
// has come free) it leaves the ring and the AI walks it in.
//
// The places of all waiting opponents are planned together, a few times a second, by
// whichever of them comes first in the frame; each then walks to its own.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/opponents/CrowdRing.h"

namespace game {

class EnemyAI;

class CrowdCircling : public engine::Component {
public:
    float radius = 3.f;        // the first ring around the player
    float ringStep = 1.8f;     // from one ring to the next
    float spacing = 1.8f;      // least distance between two waiting opponents' places
    float blindAngle = 60.f;   // degrees either side of the camera's line to the player kept clear
    float hiddenAngle = 20.f;  // degrees either side of straight behind the player kept clear
    float swayAngle = 12.f;    // how far the ring turns either way while they circle
    float circleSpeed = 8.f;   // degrees per second at which it turns
    float minDepth = -1e6f;    // the walkable floor's band of world z
    float maxDepth = 1e6f;
    float arriveDistance = 0.1f;

    bool hasPlace() const { return hasPlace_; }
    // Where this opponent is walking to now (on the ground plane), if it has a place.
    glm::vec3 goal() const { return goal_; }

    void onFrame() override;

    static void describe(engine::Describe<CrowdCircling>& d);

private:
    static bool waiting(const EnemyAI& ai);
    RingShape shape() const;
    // Plans the places of every waiting opponent of the registry and hands them out.
    void planCrowd(const engine::Object& player);
    void walkToPlace(EnemyAI& ai);

    RingPlace place_;
    int placeIndex_ = -1;      // in the last plan
    float cameraAngle_ = 0.f;  // where the camera stood at the last plan, round the player
    glm::vec3 goal_{0.f};
    bool hasPlace_ = false;
    int probeIn_ = 0;       // frames until the way ahead is probed again
    bool wayClear_ = false;  // on the floor, no wall and no drop ahead, as last probed

    // When and in which world the crowd was last planned. Not run state to reset: a new world,
    // or a clock that went back, plans again at once.
    static inline const engine::World* plannedIn_ = nullptr;
    static inline double nextPlan_ = 0.0;
    static inline double lastPlan_ = -1.0;
};

}  // namespace game
