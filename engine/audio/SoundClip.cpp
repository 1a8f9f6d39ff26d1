/*
 * Converts files or float samples to 16-bit PCM and uploads it into an OpenAL buffer that the clip
 * owns. Every way of making a clip goes through fromPcm() to the private constructor. Buffer name
 * 0 means that nothing is owned, which is how a moved-from clip skips the delete.
 */
#include "engine/audio/SoundClip.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioError.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/core/FileRead.h"

namespace engine {

namespace {

// The channel check comes first because the frame check divides by the channel count. Seven
// samples in stereo are refused, as 7 % 2 leaves 1.
PcmSound toPcm(std::string name, std::span<const float> interleaved, int channels, int sampleRate) {
    if (channels < 1 || channels > 2) throw AudioError(name + ": only mono and stereo sounds are supported");
    if (sampleRate <= 0) throw AudioError(name + ": the sample rate must be positive");
    if (interleaved.empty() || interleaved.size() % static_cast<std::size_t>(channels) != 0) {
        throw AudioError(name + ": needs a whole, non-zero number of frames");
    }
    PcmSound pcm{std::move(name), std::vector<short>(interleaved.size()), channels, sampleRate};
    std::transform(interleaved.begin(), interleaved.end(), pcm.samples.begin(), [](float s) {
        // Clamping first keeps the result within a short: 1.5 becomes 32767, 0.5 rounds to 16384,
        // and -1 gives -32767, so -32768 is never produced.
        return static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

}  // namespace

PcmSound SoundClip::decodeFile(const std::filesystem::path& file) {
    const std::string where = file.string();
    std::string problem;
    const std::optional<std::string> bytes = readWholeFile(file, kMaxSoundFileBytes, problem);
    if (!bytes) throw AudioError(where + (problem == kFileNotFound ? ": no such sound file" : ": " + problem));
    const DecodedSound sound = decodeSound(*bytes, file.extension().string(), where);
    // The clip is named after the file without folder or extension, so sounds/door.ogg gives
    // "door"; error messages from decoding use the whole path.
    return toPcm(file.stem().string(), sound.samples, sound.channels, sound.sampleRate);
}

SoundClip SoundClip::load(const AudioDevice& device, const std::filesystem::path& file) {
    return fromPcm(device, decodeFile(file));
}

// Does no checking itself: the sound must already meet toPcm()'s rules, since the constructor
// divides by its channel count.
SoundClip SoundClip::fromPcm(const AudioDevice& device, const PcmSound& sound) {
    return SoundClip(device.context(), sound.name, sound.samples, sound.channels, sound.sampleRate);
}

SoundClip SoundClip::fromSamples(const AudioDevice& device, std::string name, std::span<const float> interleaved,
                                 int channels, int sampleRate) {
    return fromPcm(device, toPcm(std::move(name), interleaved, channels, sampleRate));
}

SoundClip::SoundClip(AudioContextRef context, std::string name, std::span<const short> interleaved, int channels,
                     int sampleRate)
    : context_(std::move(context)),
      name_(std::move(name)),
      frames_(interleaved.size() / static_cast<std::size_t>(channels)),
      channels_(channels),
      sampleRate_(sampleRate) {
    context_->makeCurrent();
    // OpenAL keeps an error until it is read, so an older one is cleared here lest it be blamed on
    // this upload.
    alGetError();
    alGenBuffers(1, &buffer_);
    alBufferData(buffer_, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, interleaved.data(),
                 static_cast<ALsizei>(interleaved.size_bytes()), sampleRate);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        // A constructor that throws never reaches its destructor, so the buffer has to be released
        // here.
        alDeleteBuffers(1, &buffer_);
        throw AudioError(name_ + ": OpenAL refused the sound data (" + alGetString(error) + ")");
    }
}

SoundClip::~SoundClip() {
    if (buffer_ != 0) {
        context_->makeCurrent();
        alDeleteBuffers(1, &buffer_);
    }
}

SoundClip::SoundClip(SoundClip&& other) noexcept
    : context_(std::move(other.context_)),
      name_(std::move(other.name_)),
      buffer_(std::exchange(other.buffer_, 0)),
      frames_(other.frames_),
      channels_(other.channels_),
      sampleRate_(other.sampleRate_) {}

SoundClip& SoundClip::operator=(SoundClip&& other) noexcept {
    if (this != &other) {
        // The old buffer must go while context_ is still the one it was made in, before the
        // members are overwritten.
        if (buffer_ != 0) {
            context_->makeCurrent();
            alDeleteBuffers(1, &buffer_);
        }
        context_ = std::move(other.context_);
        name_ = std::move(other.name_);
        buffer_ = std::exchange(other.buffer_, 0);
        frames_ = other.frames_;
        channels_ = other.channels_;
        sampleRate_ = other.sampleRate_;
    }
    return *this;
}

}  // namespace engine
