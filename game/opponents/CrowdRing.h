#pragma once
// Where the opponents that wait their turn stand: places on rings around the player, kept a
// body's width and more apart, on both sides and round the back of the player as the camera
// sees it, never on the camera's line of sight to the player (a fighter there would hide the
// fight) and not straight behind the player either (the player would hide it). Plain maths
// on the ground plane (x, z); the opponents' component (CrowdCircling) walks them there.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace game {

struct RingShape {
    float radius = 3.f;       // the first ring, in metres from the player
    float ringStep = 1.8f;    // from one ring to the next
    float spacing = 1.8f;     // least distance between two places
    float blindAngle = 60.f;  // degrees either side of the line to the camera that stay clear
    float hiddenAngle = 20.f; // degrees either side of straight behind the player that stay clear
    float swayAngle = 12.f;   // degrees the ring may turn either way while its fighters circle
    float minDepth = -1e6f;   // the band of world z that places must lie in (the walkable floor)
    float maxDepth = 1e6f;
    int rings = 3;
    // Where a place may be besides the band: on the floor and not behind a wall, as the
    // world knows it. None: anywhere.
    const std::function<bool(glm::vec2)>* reachable = nullptr;
};

// A place as an angle around the player (radians in the x-z plane, from +x towards +z) at a
// radius; `sway` is how far (radians) it may turn either way and stay clear of the cones.
struct RingPlace {
    float angle = 0.f;
    float radius = 0.f;
    float sway = 0.f;
};

class CrowdRing {
public:
    // Up to `count` places around `centre`, filling the inner ring first and both sides in
    // turn; `towardsCamera` is the ground direction from the player to the camera. Returns
    // how many fit (fewer than asked when the rings are full or the floor is too narrow).
    static int plan(glm::vec2 centre, glm::vec2 towardsCamera, const RingShape& shape, int count,
                    std::vector<RingPlace>& places);

    // Where a place is when the ring has turned by `turn` (-1 … 1) of its sway.
    static glm::vec2 position(glm::vec2 centre, const RingPlace& place, float turn);

    // The next point on the way from `from` to `goal` around `centre`: straight there when
    // the goal lies roughly on this side, otherwise a step round the ring at `radius`, the
    // way that keeps off the camera's side (`cameraAngle`, radians), so that nobody walks
    // through the player or in front of the camera to reach the far side.
    static glm::vec2 waypoint(glm::vec2 centre, glm::vec2 from, glm::vec2 goal, float radius, float cameraAngle);

    // Gives each waiter (by its position) one place, keeping their order around the centre so
    // that nobody walks through the others to reach it: placeOf[i] is the place of waiter i,
    // or -1 when there are more waiters than places.
    static void assign(glm::vec2 centre, const std::vector<glm::vec2>& waiters,
                       const std::vector<RingPlace>& places, std::vector<int>& placeOf);
};

}  // namespace game
