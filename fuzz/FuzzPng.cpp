// Any bytes as a sprite: decoded or refused with RenderError.
#include "engine/render/Image.h"
#include "engine/render/RenderError.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)engine::decodePng(fuzz::asText(data, size), "fuzz.png");
    } catch (const engine::RenderError&) {
    }
    return 0;
}
