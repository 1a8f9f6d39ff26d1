// Any bytes as a JSON data file: a parse or a LoadError, never a crash, and positions for any
// pointer into what was parsed.
#include <string>

#include "engine/core/JsonDocument.h"
#include "engine/core/LoadError.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto doc = engine::JsonDocument::parse(std::string(fuzz::asText(data, size)), "fuzz.json");
        (void)doc.positionOf("/0/objects/1/name");
        (void)doc.positionOf("/root/children/0");
    } catch (const engine::LoadError&) {
    }
    return 0;
}
