/*
 * Builds GPU meshes on first request and returns the stored ones afterwards.
 */
#include "engine/render/MeshCache.h"

#include <cmath>

namespace engine {

float MeshCache::quantizedCapsuleHeight(float height) {
    // 2.03 * 20 = 40.6 rounds to 41, giving 2.05; anything below 1 becomes 1.
    return std::max(1.f, std::round(height * 20.f) / 20.f);
}

const GpuMesh& MeshCache::shape(Shape shape, float capsuleHeight, ShapeDetail detail) {
    // Other shapes use step 0, so their height never creates duplicates.
    const int step = shape == Shape::Capsule ? static_cast<int>(std::lround(quantizedCapsuleHeight(capsuleHeight) * 20.f)) : 0;
    auto& slot = shapes_[{static_cast<int>(shape), step, static_cast<int>(detail)}];
    if (!slot) slot = std::make_unique<GpuMesh>(makeShape(shape, static_cast<float>(step) / 20.f, detail));
    return *slot;
}

const GpuMesh* MeshCache::generated(const std::shared_ptr<const MeshData>& data) {
    if (!data) return nullptr;
    // A new key gets an empty entry, which the test below fills.
    auto& entry = generated_[data.get()];
    // The address may be that of an earlier mesh that is gone.
    if (!entry.mesh || entry.data.expired() || entry.data.lock() != data) {
        entry.data = data;
        entry.mesh = std::make_unique<GpuMesh>(*data);
    } else if (entry.mesh->revision() != data->revision) {
        // Same data object with a new revision: the buffers are kept and only vertices rewritten.
        entry.mesh->updateVertices(*data);
    }
    return entry.mesh.get();
}

void MeshCache::dropUnused() {
    // Destroys the meshes too, so pointers from generated must not outlive their data.
    std::erase_if(generated_, [](const auto& item) { return item.second.data.expired(); });
}

}  // namespace engine
