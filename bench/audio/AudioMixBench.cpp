// The cost of sound on the main thread: mixing one 60 Hz frame on the loopback device with
// many voices, and starting one-shots (what every landed blow does).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"

namespace {

// Fills a mono clip with repeatable noise: the fixed seed gives the same samples in every run.
// Unsigned overflow wraps by definition; the top 24 bits divided by 8388608 span 0 to just under
// 2, so samples stay within -0.2 to 0.2.
std::shared_ptr<const engine::SoundClip> noiseClip(engine::AudioDevice& device, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 44100.0f));
    unsigned state = 12345u;
    for (float& s : samples) {
        state = state * 1664525u + 1013904223u;
        s = 0.2f * (static_cast<float>(state >> 8) / 8388608.0f - 1.0f);
    }
    return std::make_shared<const engine::SoundClip>(engine::SoundClip::fromSamples(device, "noise", samples, 1, 44100));
}

void MixOneFrame(benchmark::State& state) {
    engine::AudioDevice device(engine::AudioOutput::Loopback);
    const auto clip = noiseClip(device, 2.0f);
    std::vector<engine::SoundSource> sources;
    for (int i = 0; i < state.range(0); ++i) {
        // The reference is used only within this pass, since a later emplace_back may move the
        // sources to new storage.
        engine::SoundSource& s = sources.emplace_back(device);
        s.setClip(clip);
        s.setLooping(true);
        s.setSpatialBlend(i % 2 == 0 ? 1.0f : 0.0f);
        s.setMinDistance(4.0f);
        // Spreads the voices over x from -3 to 3 and z from 0 to -4; voice 8 lands at (-2, 0, -3).
        s.setPosition({static_cast<float>(i % 7) - 3.0f, 0.0f, -static_cast<float>(i % 5)});
        s.play();
    }
    std::vector<float> frame(735 * 2);  // 1/60 s of stereo
    for (auto _ : state) {
        device.render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(MixOneFrame)->Arg(1)->Arg(8)->Arg(32)->Arg(64)->Complexity();

void PlayOnceAndMix(benchmark::State& state) {
    engine::AudioDevice device(engine::AudioOutput::Loopback);
    const auto clip = noiseClip(device, 0.3f);
    engine::SoundSource source(device);
    source.setSpatialBlend(1.0f);
    std::vector<float> frame(735 * 2);
    for (auto _ : state) {
        // The 0.3 s clip spans 18 rendered frames, so each start comes well before the previous
        // sound would have played out.
        source.playOnce(clip, 0.9f);
        device.render(frame);
    }
}
BENCHMARK(PlayOnceAndMix);

}  // namespace

BENCHMARK_MAIN();
