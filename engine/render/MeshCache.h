#pragma once
// Meshes on the GPU, made once: each built-in shape (capsules by their height in steps of
// 0.05, so that caps stay round) and each generated mesh while its data lives.
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/render/GpuMesh.h"
#include "engine/render/Primitives.h"

namespace engine {

class MeshCache {
public:
    // `capsuleHeight` is the capsule's height over its width (ignored for other shapes).
    const GpuMesh& shape(Shape shape, float capsuleHeight = 2.f, ShapeDetail detail = ShapeDetail::Full);
    // Null for an empty pointer.
    const GpuMesh* generated(const std::shared_ptr<const MeshData>& data);
    // Drops the GPU copies of generated meshes whose data is gone.
    void dropUnused();

    static float quantizedCapsuleHeight(float height);

private:
    struct Generated {
        std::weak_ptr<const MeshData> data;
        std::unique_ptr<GpuMesh> mesh;
    };
    std::map<std::tuple<int, int, int>, std::unique_ptr<GpuMesh>> shapes_;  // shape, capsule step, detail
    std::unordered_map<const MeshData*, Generated> generated_;
};

}  // namespace engine
