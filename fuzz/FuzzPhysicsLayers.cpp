// Any bytes as assets/physics.json, the layer pairs that do not collide.
#include "engine/core/LoadError.h"
#include "engine/physics/CollisionMatrix.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::writeInput("physics.json", data, size);
    try {
        (void)engine::CollisionMatrix::load(file, "assets/physics.json");
    } catch (const engine::LoadError&) {
    }
    return 0;
}
