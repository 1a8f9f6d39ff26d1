/*
 * Maps the name of a sound to its file on disk, and applies the same lookup while JSON is read, so
 * a misspelt name fails during loading.
 */
#include "engine/audio/SoundRef.h"

#include "engine/core/Resources.h"

namespace engine {

std::optional<std::filesystem::path> findSoundFile(const Resources& resources, std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (const std::string_view extension : {".wav", ".ogg"}) {
        std::filesystem::path path = resources.pathOf("sounds", name, extension);
        // With an error_code a failed check gives false instead of throwing, and the next
        // extension is still tried.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

void Codec<SoundRef>::read(const Json& j, SoundRef& out, ReadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) ctx.fail("expected the name of a sound");
    SoundRef ref{j.get<std::string>()};
    // Without resources in the context, the name is accepted unchecked.
    if (!ref.empty() && ctx.resources() && !findSoundFile(*ctx.resources(), ref.name)) {
        ctx.fail("no sound named '" + ref.name + "' (looked for sounds/" + ref.name + ".wav and sounds/" + ref.name +
                 ".ogg)");
    }
    out = std::move(ref);
}

}  // namespace engine
