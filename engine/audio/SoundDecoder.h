#pragma once
// Turns the bytes of a sound file into float samples. Only the formats the game ships get
// through to a decoder: RIFF WAVE with PCM samples (libsndfile) and Ogg Vorbis
// (libvorbisfile), each recognised by its header and named for what it is (.wav, .ogg).
// Anything else, however a library might read it (MPEG, FLAC, a WAV called .ogg), is
// refused first.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedSound {
    std::vector<float> samples;  // interleaved, −1 … 1
    int channels = 0;
    int sampleRate = 0;
};

// A shipped sound is a few megabytes at most.
inline constexpr std::size_t kMaxSoundFileBytes = 32u << 20;

// `extension` is the file's (".wav", ".ogg"); `where` names it in messages. Throws AudioError
// when the bytes are not a sound of that format, or not mono or stereo, or hold no samples.
DecodedSound decodeSound(std::string_view bytes, std::string_view extension, const std::string& where);

}  // namespace engine
