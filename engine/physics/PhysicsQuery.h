#pragma once
// What the physics world's queries take and give back.
#include <glm/glm.hpp>

#include "engine/core/Layers.h"

namespace engine {

class Collider;

// Whether trigger colliders count as hits.
enum class QueryTriggers { Include, Ignore };

// The layers a query looks at unless told otherwise: all but IgnoreQueries.
inline constexpr LayerMask kDefaultQueryMask = kAllLayers & ~maskOf(layer::IgnoreQueries);

// The first collider a ray meets.
struct RayHit {
    glm::vec3 point{0.f};    // where the ray enters the collider, in world space
    glm::vec3 normal{0.f};   // the collider's surface normal there (unit length, facing the ray)
    float distance = 0.f;    // from the ray's origin to the point
    Collider* collider = nullptr;  // valid for the rest of the frame (destroys are deferred)
};

}  // namespace engine
