// Playback through the loopback device: what a player would hear, measured.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSource.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using test::listen;
using test::tone;

// Upper bound on the RMS that counts as silence. It is slightly above zero so that a tiny
// remainder in the mix does not fail a test.
constexpr float kSilent = 1e-4f;

class AudioPlayback : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so listener volume and position start fresh each
    // time. The sources are locals of the test bodies and are therefore destroyed before the
    // device they refer to.
    AudioDevice device{AudioOutput::Loopback};
};

TEST_F(AudioPlayback, LoopbackIsUsedWhenAsked) {
    EXPECT_TRUE(device.isLoopback());
    // Nothing has been played, so the mix must be exactly zero and not merely below kSilent.
    EXPECT_EQ(listen(device, 0.05f).rms, 0.0f);
}

// Rendering is what moves playback forward, so the lengths passed to listen() add up to a position
// in the clip: 0.1 s lies inside the 0.2 s tone, and 0.1 + 0.15 = 0.25 s lies past its end.
TEST_F(AudioPlayback, EffectIsHeardWhilePlayingAndSilentAfterItEnds) {
    SoundSource source(device);
    source.setClip(tone(device, 0.2f));
    source.play();
    EXPECT_TRUE(source.isPlaying());

    const auto during = listen(device, 0.1f);
    EXPECT_GT(during.rms, 0.15f);  // a 0.5 sine panned to the centre: about 0.25 per channel
    EXPECT_NEAR(during.leftRms, during.rightRms, 0.01f);

    listen(device, 0.15f);  // past the end of the clip
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(listen(device, 0.1f).rms, kSilent);
}

// Listens for three and a half times the clip's length, so the sound can be there only if the clip
// was started over.
TEST_F(AudioPlayback, LoopingKeepsPlayingUntilStopped) {
    SoundSource source(device);
    source.setClip(tone(device, 0.1f));
    source.setLooping(true);
    source.play();
    listen(device, 0.35f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GT(listen(device, 0.05f).rms, 0.15f);

    source.stop();
    // The source reports the stop at once, before anything more is rendered, even though the
    // output may take a moment to fall silent.
    EXPECT_FALSE(source.isPlaying());
    listen(device, 0.02f);  // OpenAL Soft may fade out over one update
    EXPECT_LT(listen(device, 0.05f).rms, kSilent);
}

TEST_F(AudioPlayback, VolumeAndListenerVolumeScaleWhatIsHeard) {
    SoundSource source(device);
    source.setClip(tone(device, 1.0f));
    source.setLooping(true);
    source.play();
    listen(device, 0.02f);
    // The level at full volume is the yardstick: the cases compare ratios, so neither the tone's
    // amplitude nor the panning loss enters into them.
    const float full = listen(device, 0.05f).rms;

    struct Case {
        float sourceVolume;
        float listenerVolume;
        float expectedRatio;
    };
    // The row with 0.5 for both expects 0.25, since the two volumes multiply. The last row returns
    // to full volume after complete silence, to show that a zero is not sticky.
    for (const Case c : {Case{0.5f, 1.0f, 0.5f}, Case{1.0f, 0.25f, 0.25f}, Case{0.5f, 0.5f, 0.25f},
                         Case{1.0f, 0.0f, 0.0f}, Case{1.0f, 1.0f, 1.0f}}) {
        source.setVolume(c.sourceVolume);
        device.listener().setVolume(c.listenerVolume);
        listen(device, 0.02f);  // let the gain ramp settle
        EXPECT_NEAR(listen(device, 0.05f).rms / full, c.expectedRatio, 0.02f)
            << "source " << c.sourceVolume << ", listener " << c.listenerVolume;
    }
}

TEST_F(AudioPlayback, PlayOnceOverlapsTheMainClipAndEarlierOneShots) {
    // The low amplitude leaves headroom: three voices in phase peak at 0.45 at most, well below
    // full scale, so no clipping can spoil the factor of three.
    const auto clip = tone(device, 0.5f, 0.15f);
    SoundSource source(device);
    source.playOnce(clip);
    listen(device, 0.02f);
    const float one = listen(device, 0.05f).rms;
    // stop() ends one-shots too. Otherwise this voice would still be playing below and the count
    // would be four.
    source.stop();
    listen(device, 0.02f);

    // Started in the same mix, equal sines are in phase: three voices sound three times as loud.
    source.playOnce(clip);
    source.playOnce(clip);
    source.setClip(clip);
    source.play();
    EXPECT_EQ(source.voicesPlaying(), 3);
    listen(device, 0.02f);
    EXPECT_NEAR(listen(device, 0.05f).rms / one, 3.0f, 0.1f);
    source.stop();
    listen(device, 0.02f);

    // The second argument scales this one shot alone; half of it must give half the level measured
    // for a single voice.
    source.playOnce(clip, 0.5f);
    listen(device, 0.02f);
    EXPECT_NEAR(listen(device, 0.05f).rms / one, 0.5f, 0.03f);
}

TEST_F(AudioPlayback, MoreOneShotsThanVoicesTakeOverTheOldest) {
    SoundSource source(device);
    const auto clip = tone(device, 1.0f, 0.05f);
    // Asks for three voices more than the source has. Nothing is rendered in between, so no voice
    // can finish and free itself: the extra calls have to reuse voices that are busy.
    for (int i = 0; i < SoundSource::kOneShotVoices + 3; ++i) source.playOnce(clip);
    EXPECT_EQ(source.voicesPlaying(), SoundSource::kOneShotVoices);
    EXPECT_FALSE(source.isPlaying());  // one-shots are not the main clip

    source.stop();
    EXPECT_EQ(source.voicesPlaying(), 0);
    listen(device, 0.02f);
    EXPECT_LT(listen(device, 0.05f).rms, kSilent);
}

// Plays the same tone from several places and compares it with a flat source. The minimum distance
// is 4, and from there the level falls as 4 / distance, so 16 away gives 0.25. With half blend the
// roll-off is halved: 4 / (4 + 0.5 x 12) = 0.4.
TEST_F(AudioPlayback, PositionedSoundsFadeWithDistanceAndPan) {
    // The listener at the origin looks down −z with +y up, so +x is to its right.
    struct Case {
        const char* what;
        float blend;
        glm::vec3 position;
        // A negative value skips the level check, for the row where only the balance between the
        // ears matters.
        float expectedLevel;  // against a flat source
        bool louderRight;
    };
    const Case cases[] = {
        {"flat ignores its position", 0.0f, {100.0f, 0.0f, 0.0f}, 1.0f, false},
        {"inside the minimum distance, ahead", 1.0f, {0.0f, 0.0f, -3.0f}, 1.0f, false},
        {"four times the minimum distance", 1.0f, {0.0f, 0.0f, -16.0f}, 0.25f, false},
        {"half blend fades half as fast", 0.5f, {0.0f, 0.0f, -16.0f}, 0.4f, false},
        {"to the right", 1.0f, {3.0f, 0.0f, 0.0f}, -1.0f, true},
    };
    SoundSource reference(device);
    reference.setClip(tone(device, 1.0f));
    reference.play();
    listen(device, 0.02f);
    const float flat = listen(device, 0.05f).rms;
    reference.stop();

    for (const Case& c : cases) {
        // A new source for each row, so that blend and position do not carry over.
        SoundSource source(device);
        source.setClip(tone(device, 1.0f));
        source.setSpatialBlend(c.blend);
        // The second row sits at 3, inside this distance, and must therefore be as loud as the
        // flat reference.
        source.setMinDistance(4.0f);
        source.setPosition(c.position);
        source.play();
        listen(device, 0.02f);
        const auto heard = listen(device, 0.05f);
        if (c.expectedLevel >= 0.0f) {
            // Panning spreads a centred sound over both ears; compare total power.
            EXPECT_NEAR(heard.rms / flat, c.expectedLevel, 0.05f) << c.what;
        }
        if (c.louderRight) {
            EXPECT_GT(heard.rightRms, 2.0f * heard.leftRms) << c.what;
        }
        source.stop();
        listen(device, 0.02f);
    }
}

// Moves the listener and leaves the source where it is. With a minimum distance of 1 the level
// goes from 1/2 to 1/8, a ratio of 0.25. The source stays straight ahead, so panning does not
// change between the two measurements.
TEST_F(AudioPlayback, ListenerPositionMovesTheEar) {
    SoundSource source(device);
    source.setClip(tone(device, 1.0f));
    source.setSpatialBlend(1.0f);
    source.setMinDistance(1.0f);
    source.setPosition({0.0f, 0.0f, -2.0f});
    source.play();
    listen(device, 0.02f);
    const float near = listen(device, 0.05f).rms;

    device.listener().setPosition({0.0f, 0.0f, 6.0f});  // now 8 away instead of 2
    listen(device, 0.02f);
    EXPECT_NEAR(listen(device, 0.05f).rms / near, 0.25f, 0.03f);
}

}  // namespace
}  // namespace engine
