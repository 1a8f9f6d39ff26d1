// Any bytes as a JSON data file: a parse or a LoadError, never a crash, and positions for any
// pointer into what was parsed. The quick reader takes exactly what the JSON library takes
// (within the nesting limit) and builds the same values; a difference stops the run.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDocument.h"
#include "engine/core/JsonTreeReader.h"
#include "engine/core/LoadError.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::size_t depthOf(const engine::Json& value) {
    if (!value.is_array() && !value.is_object()) return 0;
    std::size_t deepest = 0;
    for (const auto& item : value) deepest = std::max(deepest, depthOf(item));
    return deepest + 1;
}

void compareWithTheLibrary(const std::string& text) {
    engine::Json quick;
    const bool read = engine::JsonTreeReader(text, engine::JsonDocument::kMaxDepth).read(quick);
    const engine::Json library = engine::Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    const bool accepted = !library.is_discarded() && depthOf(library) <= engine::JsonDocument::kMaxDepth;
    if (read != accepted) std::abort();
    if (read && quick.dump() != library.dump()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::asText(data, size));
    compareWithTheLibrary(text);
    try {
        const auto doc = engine::JsonDocument::parse(text, "fuzz.json");
        (void)doc.positionOf("/0/objects/1/name");
        (void)doc.positionOf("/root/children/0");
    } catch (const engine::LoadError&) {
    }
    return 0;
}
