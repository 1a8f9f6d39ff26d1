#pragma once
// Writing the generated sounds with libsndfile, and reading them back for the level report.
#include <filesystem>
#include <string>

#include "tools/sfxgen/Dsp.h"

namespace sfxgen {

// 16-bit PCM mono WAV at 44.1 kHz. Throws std::runtime_error naming the file on failure.
void writeWav(const std::filesystem::path& path, const Mono& samples);
// Ogg Vorbis stereo; quality 0 … 1 (libsndfile's VBR scale).
void writeOgg(const std::filesystem::path& path, const Stereo& samples, double quality);

// Numbers that tell sounds apart without listening: how long, how loud, how bright.
struct SoundStats {
    double seconds = 0.0;
    int channels = 0;
    int sampleRate = 0;
    double peakDb = 0.0;
    double rmsDb = 0.0;
    double zeroCrossingsPerSecond = 0.0;  // a rough brightness
    // For loops: the step from the last sample back to the first, against the mean step
    // between neighbours. A seamless loop has a ratio near 1, a cut one far above.
    double seamRatio = 0.0;
    std::uintmax_t bytes = 0;
};

SoundStats measure(const std::filesystem::path& path);

}  // namespace sfxgen
