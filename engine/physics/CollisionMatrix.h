#pragma once
// Which object layers collide with which: a symmetric 32 × 32 table of yes or no. Every pair
// collides until told otherwise. The matrix decides contacts between bodies and colliders and
// which colliders a trigger notices; queries use their own layer mask instead.
//
// The file form (assets/physics.json, read by PhysicsWorld(World&) when it exists) lists the
// layer pairs that pass through each other; every pair not listed collides:
//
//   {
//     // fighters walk through each other's corpses; UI never touches the world
//     "ignoreCollisions": [ ["Enemy", "Enemy"], ["UI", "Default"] ]
//   }
//
// Layers are named as in engine/core/Layers.h ("Default", "Player", …, or "Layer12" for an
// unnamed slot). A wrong name or shape is a LoadError naming the file, line and field.
#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Layers.h"

namespace engine {

class CollisionMatrix {
public:
    CollisionMatrix();  // every layer collides with every layer

    bool collides(int layerA, int layerB) const;
    // Symmetric. A layer outside 0 … 31 is logged as an error and ignored.
    void setCollides(int layerA, int layerB, bool collide);
    // The layers that `layer` collides with, as a mask (0 for a layer out of range).
    LayerMask row(int layer) const;

    // Throws LoadError for a malformed file; `displayName` is how messages name the file.
    static CollisionMatrix load(const std::filesystem::path& file, const std::string& displayName);

    bool operator==(const CollisionMatrix&) const = default;

private:
    std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace engine
