#pragma once
// What a player sees of the fight on the screen, and all a bot may go by: where the two
// fighters stand and how full the two health bars are.
#include <glm/glm.hpp>

namespace balance {

struct FightView {
    long frame = 0;              // frames since the fight began
    glm::vec3 self{0.f};         // the player's fighter
    glm::vec3 opponent{0.f};
    float selfHealth = 1.f;      // the health bars, 0 … 1
    float opponentHealth = 1.f;

    // The stick's push towards the opponent: screen right is world −x, screen up is world −z.
    float towardsRight() const { return opponent.x < self.x ? 1.f : -1.f; }
    float towardsUp() const { return opponent.z < self.z ? 1.f : -1.f; }
    float distanceAlong() const { return glm::abs(opponent.x - self.x); }
    float distanceAcross() const { return glm::abs(opponent.z - self.z); }
};

}  // namespace balance
