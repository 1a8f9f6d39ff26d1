#pragma once
// A box collider: `size` is the full edge lengths along the object's x, y and z.
// Bullet rounds its edges by a collision margin of at most 4 cm (a tenth of the smallest
// half extent for small boxes); faces are exact.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.f};

    ColliderGeometry geometry(const glm::vec3& scale) const override;
    std::string fieldProblem() const override;

    static void describe(Describe<BoxCollider>& d);
};

}  // namespace engine
