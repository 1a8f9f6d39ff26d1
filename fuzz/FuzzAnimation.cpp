// Any bytes as an animation clip, a controller (its clips looked up by name, absent) and a
// curve.
#include <optional>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/LoadError.h"
#include "fuzz/FuzzSupport.h"

// Parses the input as JSON once and hands the same document to three readers in turn. Each has its
// own try block, so a LoadError from one does not keep the next from running. LoadError is the
// accepted answer to bad data; any other exception escapes and libFuzzer reports it as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<engine::JsonDocument> doc;
    try {
        doc = engine::JsonDocument::parse(std::string(fuzz::asText(data, size)), "fuzz.json");
    } catch (const engine::LoadError&) {
        return 0;
    }
    try {
        (void)engine::AnimationClip::parse(*doc, "Fuzz");
    } catch (const engine::LoadError&) {
    }
    try {
        (void)engine::AnimatorController::parse(*doc, "Fuzz", [](const std::string&) { return nullptr; });
    } catch (const engine::LoadError&) {
    }
    try {
        engine::AnimationCurve curve;
        engine::ReadContext context(*doc, nullptr);
        // The curve is evaluated only if this read succeeds, since a LoadError jumps past it.
        engine::Codec<engine::AnimationCurve>::read(doc->root(), curve, context);
        (void)curve.evaluate(0.5f);
    } catch (const engine::LoadError&) {
    }
    return 0;
}
