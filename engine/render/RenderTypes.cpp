#include "engine/render/RenderTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void registerRenderTypes() {
    auto& registry = TypeRegistry::global();
    registry.add<Camera>("Camera");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<Light>("Light");
    registry.add<Billboard>("Billboard");
}

}  // namespace engine
