/*
 * Finds the RenderScene among a world's services, adding one if there is none.
 */
#include "engine/render/RenderScene.h"

#include "engine/core/Services.h"

namespace engine {

RenderScene& RenderScene::of(Services& services) {
    if (auto* scene = services.get<RenderScene>()) return *scene;
    return services.emplace<RenderScene>();
}

}  // namespace engine
