// Any bytes as a sound, named .ogg when they start like an Ogg file and .wav otherwise, so
// that the shipped sounds seed both.
#include "engine/audio/AudioError.h"
#include "engine/audio/SoundDecoder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::asText(data, size);
    try {
        (void)engine::decodeSound(bytes, bytes.starts_with("OggS") ? ".ogg" : ".wav", "fuzz");
    } catch (const engine::AudioError&) {
    }
    return 0;
}
