#pragma once
// A headless world on the shipped assets with every type registered, driven frame by frame
// at 60 frames a second.
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"

namespace decor_test {

constexpr double kFrame = 1.0 / 60.0;

class DecorWorld {
public:
    explicit DecorWorld(std::uint64_t seed = 1) : world({KA_ASSET_DIR, seed}) {
        engine::registerPhysicsTypes();
        engine::registerAnimationTypes();
        engine::registerRenderTypes();
        engine::registerUiTypes();
        game::registerGameTypes();
        input = &world.emplace<engine::InputSystem>();
        physics = &world.emplace<engine::PhysicsWorld>();
        world.emplace<engine::AnimationSystem>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    void play(const std::string& script) { input->playScript(engine::InputScript::parse(script, "test script")); }

    engine::World world;
    engine::InputSystem* input = nullptr;
    engine::PhysicsWorld* physics = nullptr;
};

}  // namespace decor_test
