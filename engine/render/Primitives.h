#pragma once
// The built-in shapes. Each fits the unit box around the origin (the renderer scales it by the
// part's size), except the capsule, whose caps stay round: it is one unit wide and `height`
// units tall.
#include <array>
#include <string_view>

#include "engine/core/Codec.h"
#include "engine/render/MeshData.h"

namespace engine {

enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Quad, Cone, Torus, Mesh };

MeshData makeBox();
MeshData makeSphere(int segments = 20, int rings = 12);  // counts divisible by 4 reach the extremes
MeshData makeCapsule(float height = 2.f, int segments = 16, int capRings = 4);
MeshData makeCylinder(int segments = 16);
MeshData makePlane();  // in the x-z plane, facing +y
MeshData makeQuad();   // in the x-y plane, facing -z (towards an unrotated camera behind it)
MeshData makeCone(int segments = 16);  // base at y = -0.5, tip at y = +0.5
MeshData makeTorus(int segments = 24, int sides = 12);  // ring radius 0.4, tube radius 0.1, around y

// Coarse shapes have a third to a half of the triangles, for parts under about a hundred pixels
// across; rough ones about half of that again (eight sides), for limbs, heads and ropes a few
// dozen pixels thick: on a software renderer a small triangle costs nearly as much as a big
// one, and a long thin sliver touches many pixel blocks for the few pixels it covers.
enum class ShapeDetail { Full, Coarse, Rough };

// Round shapes have a coarse form; boxes, planes and quads (and generated meshes) have one detail.
constexpr bool hasCoarseForm(Shape shape) {
    return shape == Shape::Sphere || shape == Shape::Capsule || shape == Shape::Cylinder || shape == Shape::Cone ||
           shape == Shape::Torus;
}

// The mesh of a shape (not for Shape::Mesh).
MeshData makeShape(Shape shape, float capsuleHeight = 2.f, ShapeDetail detail = ShapeDetail::Full);

}  // namespace engine

template <>
struct engine::EnumNames<engine::Shape> {
    static constexpr std::string_view typeName = "Shape";
    static constexpr std::array<std::string_view, 9> names{"Box",  "Sphere", "Capsule", "Cylinder", "Plane",
                                                           "Quad", "Cone",   "Torus",   "Mesh"};
};
