/*
 * Writes sample buffers to WAV or Ogg Vorbis through libsndfile and measures finished files. Each
 * handle closes itself when its scope ends, and failed opens and short writes throw with the path
 * in the message. An Ogg file is made in two passes: it is encoded and closed, then read back so
 * that each page gets a fixed serial number and a new checksum. measure() decodes a file again, so
 * its figures describe what was stored, not the buffer that went in.
 */
#include "tools/sfxgen/SoundWriter.h"

#include <sndfile.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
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
        // A failed open leaves no handle to ask, so the error text comes from the library's global
        // state.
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

// The Ogg page checksum: highest bit first, starting at 0 and with no final inversion, so a common
// zlib-style CRC-32 would not match.
std::uint32_t oggCrc(const std::vector<unsigned char>& bytes, std::size_t begin, std::size_t end) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = begin; i < end; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ bytes[i]) & 0xffu];
    return crc;
}

// libsndfile gives every Ogg stream a random serial number; a fixed one keeps the generator's
// output byte-identical from run to run, so regenerating does not churn the repository.
void fixOggSerial(const std::filesystem::path& path, std::uint32_t serial) {
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::size_t pos = 0;
    while (pos + 27 <= bytes.size()) {
        if (bytes[pos] != 'O' || bytes[pos + 1] != 'g' || bytes[pos + 2] != 'g' || bytes[pos + 3] != 'S') {
            throw std::runtime_error(path.string() + ": unexpected Ogg page layout at byte " + std::to_string(pos));
        }
        // Byte 26 counts the segments, and that many size bytes follow the 27-byte header. Two
        // segments of 255 and 10 bytes make a body of 265 and a page of 27 + 2 + 265 = 294 bytes.
        const std::size_t segments = bytes[pos + 26];
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += bytes[pos + 27 + i];
        const std::size_t end = pos + 27 + segments + body;
        if (end > bytes.size()) throw std::runtime_error(path.string() + ": truncated Ogg page");
        // The serial sits in bytes 14 to 17 and the checksum in 22 to 25, both low byte first. The
        // checksum field has to be zero while the sum is computed, so it is cleared before oggCrc
        // runs.
        for (int i = 0; i < 4; ++i) {
            bytes[pos + 14 + static_cast<std::size_t>(i)] = static_cast<unsigned char>(serial >> (8 * i));
            bytes[pos + 22 + static_cast<std::size_t>(i)] = 0;
        }
        const std::uint32_t crc = oggCrc(bytes, pos, end);
        for (int i = 0; i < 4; ++i) bytes[pos + 22 + static_cast<std::size_t>(i)] = static_cast<unsigned char>(crc >> (8 * i));
        pos = end;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error(path.string() + ": cannot rewrite");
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
    std::vector<float> interleaved(samples.frames() * 2);
    for (std::size_t i = 0; i < samples.frames(); ++i) {
        interleaved[2 * i] = samples.left[i];
        interleaved[2 * i + 1] = samples.right[i];
    }
    {
        // The inner scope closes the file, which flushes the last pages, before fixOggSerial reads
        // it.
        const SoundFile file = open(path, SFM_WRITE, info);
        // The quality has to be set before the first samples are written.
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
        writeFrames(path, file.get(), interleaved, 2);
    }
    fixOggSerial(path, 0x4b41u);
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
        // Looks one frame back in the same channel. The first frame is compared with itself and so
        // never counts as a crossing.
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
    // Compares the jump from the last frame to the first with the average step between
    // neighbouring frames. With an average step of 0.01 and a jump of 0.02 in both channels this
    // is 0.04 / (0.01 * 2) = 2; around 1 the join is no rougher than the rest.
    stats.seamRatio = steps > 0.0 ? seam / (steps / static_cast<double>(data.size() - ch) * static_cast<double>(ch)) : 0.0;
    stats.channels = info.channels;
    stats.sampleRate = info.samplerate;
    stats.seconds = static_cast<double>(info.frames) / info.samplerate;
    // Silence has no logarithm, so -200 dB stands in for it here and for the RMS.
    stats.peakDb = peak > 0.0 ? 20.0 * std::log10(peak) : -200.0;
    const double rms = data.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(data.size()));
    stats.rmsDb = rms > 0.0 ? 20.0 * std::log10(rms) : -200.0;
    // Averaged over the channels. A sine crosses zero twice a cycle, so 440 Hz reads as about 880.
    stats.zeroCrossingsPerSecond = stats.seconds > 0.0 ? static_cast<double>(crossings) / info.channels / stats.seconds : 0.0;
    stats.bytes = std::filesystem::file_size(path);
    return stats;
}

}  // namespace sfxgen
