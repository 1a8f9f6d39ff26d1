#pragma once
// A sphere collider. Under non-uniform scale it stays a sphere, sized by the largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ColliderGeometry geometry(const glm::vec3& scale) const override;
    std::string fieldProblem() const override;

    static void describe(Describe<SphereCollider>& d);
};

}  // namespace engine
