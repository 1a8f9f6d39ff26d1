// Any bytes as an input script or recording.
#include <string>

#include "engine/core/LoadError.h"
#include "engine/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)engine::InputScript::parse(std::string(fuzz::asText(data, size)), "fuzz.input");
    } catch (const engine::LoadError&) {
    }
    return 0;
}
