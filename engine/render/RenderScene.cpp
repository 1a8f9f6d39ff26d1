#include "engine/render/RenderScene.h"

#include "engine/core/World.h"

namespace engine {

RenderScene& RenderScene::of(World& world) {
    if (auto* scene = world.get<RenderScene>()) return *scene;
    return world.emplace<RenderScene>();
}

}  // namespace engine
