/*
 * Opens an audio output and, on the loopback device, mixes samples on request. open tries the
 * speakers when they are wanted, and goes to loopback if that fails or if loopback was asked for.
 * openSpeakers reports failure with a null context and a reason, whereas openLoopback throws, as
 * there is nothing further to fall back on. The context and name then pass to the private
 * constructor, which sets up the listener.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <memory>
#include <utility>

#include "engine/audio/AudioError.h"
#include "engine/audio/SoundLibraryMessages.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// OpenAL Soft's name for its silent fallback backend: a device that plays to nowhere is no
// better than none, and unlike the loopback device it cannot be measured.
constexpr const char* kNullDeviceName = "No Output";

AudioContextRef openSpeakers(std::string& name, std::string& why) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        why = "no playback device could be opened";
        return nullptr;
    }
    const ALCchar* deviceName = alcGetString(device, ALC_DEVICE_SPECIFIER);
    name = deviceName != nullptr ? deviceName : "";
    // name is already set when this device is refused; openLoopback replaces it once it succeeds.
    if (name == kNullDeviceName) {
        alcCloseDevice(device);
        why = "only OpenAL's silent null output is available";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr) {
        alcCloseDevice(device);
        why = "the playback device '" + name + "' refused a context";
        return nullptr;
    }
    // From here the AudioContext owns both handles, so the error paths above have to close the
    // device themselves.
    return std::make_shared<const AudioContext>(device, context, false);
}

AudioContextRef openLoopback(std::string& name) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        throw AudioError("audio: this OpenAL has no ALC_SOFT_loopback extension; no sound device either");
    }
    // Extension functions are fetched by name at run time, which is why the extension's presence
    // is checked first.
    auto openDevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto formatSupported =
        reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    ALCdevice* device = openDevice(nullptr);
    if (device == nullptr) throw AudioError("audio: the OpenAL loopback device could not be opened");
    if (formatSupported(device, AudioDevice::kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) {
        alcCloseDevice(device);
        throw AudioError("audio: the OpenAL loopback device cannot render 44.1 kHz stereo float");
    }
    // Plain stereo panning (no head-related filtering) so that measured levels are predictable.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, AudioDevice::kLoopbackRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    // The attributes fix the layout that render relies on: two floats per frame at kLoopbackRate.
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr) {
        alcCloseDevice(device);
        throw AudioError("audio: the OpenAL loopback device refused a context");
    }
    name = "loopback";
    return std::make_shared<const AudioContext>(device, context, true);
}

}  // namespace

AudioDevice::Opened AudioDevice::open(AudioOutput wanted) {
    routeSoundLibraryMessages();
    Opened opened;
    if (wanted == AudioOutput::Speakers) {
        std::string why;
        opened.context = openSpeakers(opened.name, why);
        if (opened.context) return opened;
        Log::warning("audio: " + why + "; mixing on the loopback device (nothing will be heard)");
    }
    opened.context = openLoopback(opened.name);
    return opened;
}

AudioDevice::AudioDevice(AudioOutput wanted) : AudioDevice(open(wanted)) {}

// The comma expression makes the context current before moving it into context_. That member is
// declared ahead of listener_, so it is initialised first and the listener receives a filled
// pointer.
AudioDevice::AudioDevice(Opened opened)
    : context_((opened.context->makeCurrent(), std::move(opened.context))),
      listener_(context_),
      name_(std::move(opened.name)) {
    // The distance model is state of the current context, which the initialiser list has already
    // made this one.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

void AudioDevice::render(std::span<float> interleaved) {
    if (!isLoopback()) throw AudioError("audio: render() needs the loopback device; '" + name_ + "' plays by itself");
    // Five samples would be two and a half frames and are refused; an empty span passes.
    if (interleaved.size() % kLoopbackChannels != 0) {
        throw AudioError("audio: render() needs whole stereo frames, got " + std::to_string(interleaved.size()) + " samples");
    }
    // Fetched once, by the first call that gets past the checks above, and shared by later calls
    // on any device.
    static const auto renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    context_->makeCurrent();
    // The count is in frames, not samples: 1024 floats are 512 frames.
    renderSamples(context_->device(), interleaved.data(), static_cast<ALCsizei>(interleaved.size() / kLoopbackChannels));
}

std::vector<float> AudioDevice::render(std::size_t frames) {
    std::vector<float> samples(frames * kLoopbackChannels);
    // The vector converts to a span, so this calls the overload above rather than itself.
    render(samples);
    return samples;
}

}  // namespace engine
