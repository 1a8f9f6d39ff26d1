#pragma once
// Registers the animation components with the type registry (called once at start-up).
namespace engine {
void registerAnimationTypes();
}
