#include "engine/audio/SoundDecoder.h"

#include <sndfile.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/audio/AudioError.h"

namespace engine {
namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

// libsndfile reads through these from memory, so it never opens a file by name itself.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t at = 0;
};

sf_count_t memoryLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->bytes.size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR) target = file->at + offset;
    else if (whence == SEEK_END) target = size + offset;
    if (target < 0 || target > size) return -1;
    file->at = target;
    return file->at;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t left = static_cast<sf_count_t>(file->bytes.size()) - file->at;
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
    std::memcpy(out, file->bytes.data() + file->at, static_cast<std::size_t>(n));
    file->at += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->at; }

// The same reading for libvorbisfile.
std::size_t oggRead(void* out, std::size_t size, std::size_t count, void* user) {
    if (size == 0) return 0;
    return static_cast<std::size_t>(memoryRead(out, static_cast<sf_count_t>(size * count), user)) / size;
}
int oggSeek(void* user, ogg_int64_t offset, int whence) { return memorySeek(offset, whence, user) < 0 ? -1 : 0; }
long oggTell(void* user) { return static_cast<long>(memoryTell(user)); }

bool startsWith(std::string_view bytes, std::size_t at, std::string_view magic) {
    return bytes.size() >= at + magic.size() && bytes.substr(at, magic.size()) == magic;
}

// Why the header is not that of the named format, or "".
std::string headerProblem(std::string_view bytes, std::string_view extension) {
    if (extension == ".wav") {
        if (!startsWith(bytes, 0, "RIFF") || !startsWith(bytes, 8, "WAVE")) return "not a RIFF WAVE file";
        return {};
    }
    if (extension == ".ogg") {
        // The first page of an Ogg stream holds the codec's identification packet.
        if (!startsWith(bytes, 0, "OggS")) return "not an Ogg file";
        if (bytes.size() < 27) return "a truncated Ogg page";
        const std::size_t segments = static_cast<unsigned char>(bytes[26]);
        if (!startsWith(bytes, 27 + segments, "\x01vorbis")) return "an Ogg file that does not hold Vorbis audio";
        return {};
    }
    return "sounds are .wav or .ogg files";
}

// What libsndfile found must be what the header promised.
bool pcmWave(const SF_INFO& info) {
    const int sub = info.format & SF_FORMAT_SUBMASK;
    const bool pcm = sub == SF_FORMAT_PCM_U8 || sub == SF_FORMAT_PCM_16 || sub == SF_FORMAT_PCM_24 ||
                     sub == SF_FORMAT_PCM_32 || sub == SF_FORMAT_FLOAT;
    return (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && pcm;
}

void checkLayout(int channels, long sampleRate, const std::string& where) {
    if (channels < 1 || channels > 2)
        throw AudioError(where + ": " + std::to_string(channels) + " channels; only mono and stereo are supported");
    if (sampleRate <= 0 || sampleRate > 384000) throw AudioError(where + ": a sample rate out of range");
}

DecodedSound decodeWave(std::string_view bytes, const std::string& where) {
    MemoryFile memory{bytes, 0};
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, SndFileCloser> handle(sf_open_virtual(&io, SFM_READ, &info, &memory));
    if (!handle) throw AudioError(where + ": not a readable sound (" + sf_strerror(nullptr) + ")");
    if (!pcmWave(info)) throw AudioError(where + ": not PCM WAV audio");
    checkLayout(info.channels, info.samplerate, where);
    if (info.frames <= 0) throw AudioError(where + ": the sound has no samples");
    // The samples are allocated from the header's promise, so it must fit in the file: a PCM
    // frame takes at least a byte.
    if (info.frames > static_cast<sf_count_t>(bytes.size()))
        throw AudioError(where + ": the header claims more samples than the file holds");

    // Read as float: libsndfile maps every integer format to −1 … 1 and passes float files
    // through at their own level (its float-to-short reading would rescale them to their peak).
    DecodedSound sound;
    sound.channels = info.channels;
    sound.sampleRate = info.samplerate;
    sound.samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t read = sf_readf_float(handle.get(), sound.samples.data(), info.frames);
    if (read <= 0) throw AudioError(where + ": decoding failed (" + sf_strerror(handle.get()) + ")");
    sound.samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
    return sound;
}

// Vorbis goes to libvorbisfile directly: it releases everything on every failure (libsndfile's
// Ogg reader keeps a few kilobytes of each damaged stream it gives up on).
DecodedSound decodeVorbis(std::string_view bytes, const std::string& where) {
    MemoryFile memory{bytes, 0};
    const ov_callbacks io{oggRead, oggSeek, nullptr, oggTell};
    OggVorbis_File file;
    if (ov_open_callbacks(&memory, &file, nullptr, 0, io) != 0) throw AudioError(where + ": not a readable Ogg Vorbis sound");
    const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> open(&file, ov_clear);
    const vorbis_info* info = ov_info(&file, -1);
    if (!info) throw AudioError(where + ": not a readable Ogg Vorbis sound");
    checkLayout(info->channels, info->rate, where);
    DecodedSound sound;
    sound.channels = info->channels;
    sound.sampleRate = static_cast<int>(info->rate);
    // Even silence takes more than a byte per 256 frames: a stream that decodes to more is
    // not one of ours, and is stopped before it fills the memory.
    const std::size_t ceiling = bytes.size() * 256 * static_cast<std::size_t>(sound.channels);
    int section = 0;
    while (true) {
        float** channels = nullptr;
        const long frames = ov_read_float(&file, &channels, 4096, &section);
        if (frames == 0) break;
        if (frames == OV_HOLE) continue;  // a gap in the stream; Vorbis resynchronises
        if (frames < 0) throw AudioError(where + ": decoding failed (damaged Vorbis data)");
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != sound.channels || now->rate != info->rate)
            throw AudioError(where + ": the stream changes its channels or rate part way");
        if (sound.samples.size() + static_cast<std::size_t>(frames) * static_cast<std::size_t>(sound.channels) > ceiling)
            throw AudioError(where + ": decodes to far more samples than a file of this size holds");
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < sound.channels; ++c) sound.samples.push_back(channels[c][f]);
    }
    if (sound.samples.empty()) throw AudioError(where + ": the sound has no samples");
    return sound;
}

}  // namespace

DecodedSound decodeSound(std::string_view bytes, std::string_view extension, const std::string& where) {
    if (const std::string problem = headerProblem(bytes, extension); !problem.empty())
        throw AudioError(where + ": " + problem);
    return extension == ".ogg" ? decodeVorbis(bytes, where) : decodeWave(bytes, where);
}

}  // namespace engine
