#include "tools/sfxgen/SoundWriter.h"

#include <sndfile.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace sfxgen {
namespace {

struct FileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, FileCloser>;

SoundFile open(const std::filesystem::path& path, int mode, SF_INFO& info) {
    SoundFile file(sf_open(path.c_str(), mode, &info));
    if (!file) {
        throw std::runtime_error(path.string() + ": cannot open: " + sf_strerror(nullptr));
    }
    return file;
}

void writeFrames(const std::filesystem::path& path, SNDFILE* file, const std::vector<float>& interleaved, int channels) {
    const auto frames = static_cast<sf_count_t>(interleaved.size() / static_cast<std::size_t>(channels));
    if (sf_writef_float(file, interleaved.data(), frames) != frames) {
        throw std::runtime_error(path.string() + ": write failed: " + sf_strerror(file));
    }
}

}  // namespace

void writeWav(const std::filesystem::path& path, const Mono& samples) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const SoundFile file = open(path, SFM_WRITE, info);
    writeFrames(path, file.get(), samples, 1);
}

void writeOgg(const std::filesystem::path& path, const Stereo& samples, double quality) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    const SoundFile file = open(path, SFM_WRITE, info);
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    std::vector<float> interleaved(samples.frames() * 2);
    for (std::size_t i = 0; i < samples.frames(); ++i) {
        interleaved[2 * i] = samples.left[i];
        interleaved[2 * i + 1] = samples.right[i];
    }
    writeFrames(path, file.get(), interleaved, 2);
}

SoundStats measure(const std::filesystem::path& path) {
    SF_INFO info{};
    const SoundFile file = open(path, SFM_READ, info);
    std::vector<float> data(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    sf_readf_float(file.get(), data.data(), info.frames);

    double peak = 0.0;
    double sum = 0.0;
    std::size_t crossings = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const double s = data[i];
        peak = std::max(peak, std::abs(s));
        sum += s * s;
        const std::size_t prev = i >= static_cast<std::size_t>(info.channels) ? i - static_cast<std::size_t>(info.channels) : i;
        if ((data[prev] < 0.0f) != (data[i] < 0.0f)) ++crossings;
    }
    double steps = 0.0;
    double seam = 0.0;
    const auto ch = static_cast<std::size_t>(info.channels);
    for (std::size_t i = ch; i < data.size(); ++i) steps += std::abs(data[i] - data[i - ch]);
    if (data.size() > 2 * ch) {
        for (std::size_t c = 0; c < ch; ++c) seam += std::abs(data[c] - data[data.size() - ch + c]);
    }
    SoundStats stats;
    stats.seamRatio = steps > 0.0 ? seam / (steps / static_cast<double>(data.size() - ch) * static_cast<double>(ch)) : 0.0;
    stats.channels = info.channels;
    stats.sampleRate = info.samplerate;
    stats.seconds = static_cast<double>(info.frames) / info.samplerate;
    stats.peakDb = peak > 0.0 ? 20.0 * std::log10(peak) : -200.0;
    const double rms = data.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(data.size()));
    stats.rmsDb = rms > 0.0 ? 20.0 * std::log10(rms) : -200.0;
    stats.zeroCrossingsPerSecond = stats.seconds > 0.0 ? static_cast<double>(crossings) / info.channels / stats.seconds : 0.0;
    stats.bytes = std::filesystem::file_size(path);
    return stats;
}

}  // namespace sfxgen
