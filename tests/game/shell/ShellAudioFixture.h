/*
 * Lets a test step a world frame by frame, measure how loud it sounds and count its objects by
 * name. Stepping takes the RMS of each frame's mix and joins these into one figure for the whole
 * stretch. Counting walks the object tree from every root, so nested objects are found too.
 */
#pragma once
// A headless world with the audio system on the loopback device and the shell's sound players
// registered (nothing else); frames of 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "game/shell/ShellAudioTypes.h"
#include "tests/support/GameWorld.h"

namespace game::test {

inline constexpr double kFrame = 1.0 / 60.0;

inline float rmsOf(std::span<const float> mix) {
    double sum = 0.0;
    for (const float s : mix) sum += static_cast<double>(s) * s;
    // An empty mix counts as silence, which avoids dividing by zero.
    return mix.empty() ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
}

class ShellAudio : public ::testing::Test, public game_test::GameWorld {
protected:
    explicit ShellAudio(std::filesystem::path assets = KA_ASSET_DIR)
        : GameWorld(game_test::GameWorldBuilder()
                        .assets(std::move(assets))
                        .seed(7)
                        .onlyTypes(registerShellAudioTypes)
                        .loopbackAudio()) {}

    // Runs frames; returns the loudness heard over them.
    float run(int frames) {
        // Averages the squares, not the levels: frames at 0.3 and 0.4 give sqrt(0.25 / 2), about
        // 0.35. The number of frames must be at least 1.
        double sum = 0.0;
        for (int i = 0; i < frames; ++i) {
            frame(kFrame);
            const float r = rmsOf(audio->lastMix());
            sum += static_cast<double>(r) * r;
        }
        return static_cast<float>(std::sqrt(sum / frames));
    }

    int countObjects(const std::string& name) const {
        int n = 0;
        for (engine::Object* root : objects().roots()) n += countIn(*root, name);
        return n;
    }

private:
    static int countIn(engine::Object& o, const std::string& name) {
        // An object being destroyed is not counted itself, but its children are still visited.
        int n = o.name() == name && !o.isBeingDestroyed() ? 1 : 0;
        for (engine::Object* c : o.children()) n += countIn(*c, name);
        return n;
    }
};

}  // namespace game::test
