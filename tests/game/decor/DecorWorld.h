#pragma once
// A headless world on the shipped assets with every type registered, input, physics and
// animation, driven frame by frame at 60 frames a second.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/GameWorld.h"

namespace decor_test {

constexpr double kFrame = 1.0 / 60.0;

class DecorWorld : public game_test::GameWorld {
public:
    static game_test::GameWorldBuilder setup(std::uint64_t seed = 1) {
        return game_test::GameWorldBuilder().seed(seed).input().physics().animation();
    }
    explicit DecorWorld(std::uint64_t seed = 1) : GameWorld(setup(seed)) {}
    explicit DecorWorld(const game_test::GameWorldBuilder& builder) : GameWorld(builder) {}
};

}  // namespace decor_test
