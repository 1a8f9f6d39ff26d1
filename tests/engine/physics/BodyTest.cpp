// Bodies: gravity, resting contact, velocities set by the game, teleports, kinematic moves,
// frozen rotation and the collision matrix.
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {
TEST(Placeholder, Builds) {}
}  // namespace
}  // namespace physics_test
