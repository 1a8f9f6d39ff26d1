#pragma once
namespace engine {
// Adds Camera, MeshRenderer, Light and Billboard to the type registry (scenes name them so).
void registerRenderTypes();
}  // namespace engine
