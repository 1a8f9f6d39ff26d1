// Any bytes as a template that is instantiated, and as a scene that is loaded: object trees,
// templates placing templates (the input may place itself), ids and references.
#include "engine/core/LoadError.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeInput("templates/Fuzz.json", data, size);
    fuzz::writeInput("scenes/Fuzz.json", data, size);
    try {
        engine::World world({fuzz::scratchFolder(), 1});
        if (auto source = world.resources().findTemplate("Fuzz")) world.instantiate(*source);
    } catch (const engine::LoadError&) {
    }
    try {
        engine::World world({fuzz::scratchFolder(), 1});
        world.loadSceneNow("Fuzz");
    } catch (const engine::LoadError&) {
    }
    return 0;
}
