#pragma once
// The world is left-handed (x right, y up, z forward, as the cameras see it); OpenAL is
// right-handed. Flipping z on the way in keeps left and right where the player sees them.
#include <glm/vec3.hpp>

namespace engine {

inline glm::vec3 toAudioSpace(const glm::vec3& world) { return {world.x, world.y, -world.z}; }

}  // namespace engine
