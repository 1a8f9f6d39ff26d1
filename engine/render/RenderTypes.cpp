/*
 * Hands the render component types to the global type registry in one call.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Scenes refer to these types by name, so renaming a class can break them.
void registerRenderTypes() {
    auto& registry = TypeRegistry::global();
    ENGINE_REGISTER(registry, Camera);
    ENGINE_REGISTER(registry, MeshRenderer);
    ENGINE_REGISTER(registry, Light);
    ENGINE_REGISTER(registry, Billboard);
}

}  // namespace engine
