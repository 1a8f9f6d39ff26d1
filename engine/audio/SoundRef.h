#pragma once
// A field that names a sound of the game: the stem of a file in assets/sounds/ (NAME.wav or
// NAME.ogg). Scene and template loading checks that the file exists, so a misspelt sound is
// a load error with its file, line and field; decoding waits until the sound is first played.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Codec.h"

namespace engine {

class Resources;

struct SoundRef {
    std::string name;

    bool empty() const { return name.empty(); }
    friend bool operator==(const SoundRef&, const SoundRef&) = default;
};

// assets/sounds/NAME.wav, else NAME.ogg; nothing when neither exists.
std::optional<std::filesystem::path> findSoundFile(const Resources& resources, std::string_view name);

template <>
struct Codec<SoundRef> {
    static void read(const Json& j, SoundRef& out, ReadContext& ctx);
    static Json write(const SoundRef& v) { return v.name; }
    static std::string name() { return "sound"; }
};

}  // namespace engine
