#include "game/decor/DisableMeshAtRuntime.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void DisableMeshAtRuntime::onStart() {
    // Every part: a helper volume is often drawn as a box and an outline.
    for (const auto& c : object().components())
        if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(c.get())) mesh->setEnabled(false);
}

}  // namespace game
