// Emitters on objects in a world, heard through the audio system's loopback mix.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/engine/support/TestWorld.h"

namespace engine {
namespace {

// Steps a world frame by frame and judges its emitters by the samples the audio system leaves in
// its loopback mix. The fixture puts an AudioSystem into its own world; run() advances that world,
// and ears() turns each frame's mix into one level per channel. Levels are root mean squares, so
// tests compare loudness and ratios instead of exact samples. The prefetch test at the end stands
// apart: it builds fresh worlds over a temporary asset folder and compares clips loaded cold with
// clips asked for early.
constexpr double kFrame = 1.0 / 60.0;

struct Ears {
    float left = 0.0f;
    float right = 0.0f;
    // Averages the power of the two channels, not their amplitudes: 0.3 and 0.4 give sqrt(0.5 *
    // 0.25), about 0.35. Equal channels give back their own level.
    float both() const { return std::sqrt(0.5f * (left * left + right * right)); }
};

// The mix is interleaved, left sample first, so frame i sits at 2i and 2i + 1. Sums are kept in
// double so that many small squares don't lose precision.
Ears ears(std::span<const float> mix) {
    double l = 0.0;
    double r = 0.0;
    const std::size_t frames = mix.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        l += static_cast<double>(mix[2 * i]) * mix[2 * i];
        r += static_cast<double>(mix[2 * i + 1]) * mix[2 * i + 1];
    }
    // An empty mix divides by 1 instead of 0 and so reads as silence, not as NaN.
    const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
    return {static_cast<float>(std::sqrt(l / n)), static_cast<float>(std::sqrt(r / n))};
}

class SoundEmitters : public ::testing::Test, public test::TestWorld {
protected:
    // The types are registered before a test adds its first emitter. The services own the audio
    // system; the fixture only keeps a pointer to it.
    SoundEmitters() {
        registerAudioTypes();
        audio = &services().emplace<AudioSystem>(world(), AudioOutput::Loopback);
    }

    // Runs frames and returns what was heard over all of them.
    Ears run(int frames) {
        double l = 0.0;
        double r = 0.0;
        for (int i = 0; i < frames; ++i) {
            runFrame(kFrame);
            const Ears e = ears(audio->lastMix());
            // Squares are averaged, not levels, so the result is the level of the whole stretch:
            // frames at 0 and 0.2 give sqrt(0.04 / 2), about 0.14. Equal weights are right because
            // each frame lasts kFrame. The count must be at least 1, as it is the divisor.
            l += e.left * e.left;
            r += e.right * e.right;
        }
        return {static_cast<float>(std::sqrt(l / frames)), static_cast<float>(std::sqrt(r / frames))};
    }

    // The emitter belongs to the new object, so the reference is good only while that object
    // lives. Nothing plays until the caller says so.
    SoundEmitter& emitter(const char* name, const char* sound) {
        Object& o = objects().createObject(name);
        SoundEmitter& e = o.addComponent<SoundEmitter>();
        e.setClip(SoundRef{sound});
        return e;
    }

    AudioSystem* audio = nullptr;
};

TEST_F(SoundEmitters, EachFrameMixesWhatTheFrameLasted) {
    runFrame(kFrame);
    // 735 stereo frames in 1/60 s means 44100 per second, and two samples for each. The 0.01 s
    // frame below gives 441 at the same rate, so the mix follows the frame's length and not a
    // fixed buffer size.
    EXPECT_EQ(audio->lastMix().size(), 2u * 735u);
    runFrame(0.01);
    EXPECT_EQ(audio->lastMix().size(), 2u * 441u);
}

TEST_F(SoundEmitters, AnEffectIsHeardUntilItEnds) {
    SoundEmitter& hit = emitter("Hit", "PunchHit1");
    ASSERT_NE(hit.loadedClip(), nullptr);
    // Exact zero is expected here: a clip that is loaded but not played must add nothing at all to
    // the mix.
    EXPECT_EQ(run(3).both(), 0.0f);

    hit.play();
    EXPECT_GT(run(6).both(), 0.02f);
    // Rounded up to whole frames, so a 0.25 s clip takes 15. Six frames have already been heard,
    // so this run goes past the end of the clip.
    const int frames = static_cast<int>(std::ceil(hit.loadedClip()->length() / kFrame));
    run(frames);
    EXPECT_FALSE(hit.isPlaying());
    EXPECT_LT(run(3).both(), 1e-4f);
}

TEST_F(SoundEmitters, PlayOnCreateStartsWhenActiveAndDisablingStops) {
    Object& holder = objects().createObject("Music");
    // Deactivated before the emitter is added, because a component added to a live object is
    // created at once. This way the clip, loop and playOnCreate fields are in place before
    // creation reads them.
    holder.setActive(false);
    SoundEmitter& music = holder.addComponent<SoundEmitter>();
    music.clip = SoundRef{"MenuMusic"};
    music.loop = true;
    music.playOnCreate = true;
    run(2);
    EXPECT_FALSE(music.isPlaying());

    holder.setActive(true);
    // Checked with no frame in between: activation itself has to start the sound.
    EXPECT_TRUE(music.isPlaying());
    EXPECT_GT(run(10).both(), 0.02f);

    music.setEnabled(false);
    EXPECT_FALSE(music.isPlaying());
    // The level of these two frames is thrown away, so the check below hears only what is left
    // once the stop has taken hold.
    run(2);
    EXPECT_LT(run(3).both(), 1e-4f);
}

TEST_F(SoundEmitters, FieldsWrittenDirectlyApplyByTheEndOfTheFrame) {
    SoundEmitter& music = emitter("Music", "Music");
    music.setLoop(true);
    music.play();
    // The reference level at the emitter's starting volume, against which the later level is
    // divided.
    const float full = run(10).both();
    music.volume = 0.25f;
    run(1);  // the frame in which the new volume is applied
    // The tolerance is wide because the two measurements cover different passages of the music, 10
    // frames and then 20, whose own loudness may differ.
    EXPECT_NEAR(run(20).both() / full, 0.25f, 0.08f);
}

TEST_F(SoundEmitters, SoundsAreLoadedOnceAndMissingOnesSaySo) {
    LogCapture log;
    const auto first = audio->clip("Whoosh1");
    // Compares pointers, so the second request must hand back the same clip and not an equal copy.
    EXPECT_EQ(audio->clip("Whoosh1"), first);
    EXPECT_EQ(audio->clip("NoSuchSound"), nullptr);
    EXPECT_EQ(audio->clip("NoSuchSound"), nullptr);
    // Two failed lookups but one line in the log: a sound missing every time it is asked for must
    // not flood it.
    EXPECT_EQ(log.count("audio: no sound named 'NoSuchSound' (looked for sounds/NoSuchSound.wav and sounds/NoSuchSound.ogg)"),
              1);

    SoundEmitter& silent = emitter("Silent", "NoSuchSound");
    silent.play();
    EXPECT_FALSE(silent.isPlaying());
}

TEST_F(SoundEmitters, WithoutAnAudioSystemAnEmitterIsSilent) {
    // A second world without an audio system. The fixture's own world still has one, so this also
    // shows that an emitter looks only in the world it belongs to.
    test::TestWorld bare;
    LogCapture log;
    SoundEmitter& e = bare.objects().createObject("Lonely").addComponent<SoundEmitter>();
    e.setClip(SoundRef{"PunchHit1"});
    e.play();
    EXPECT_FALSE(e.isPlaying());
    EXPECT_TRUE(log.containsPart("the world has no audio system"));
}

TEST_F(SoundEmitters, TheListenerIsTheMainCamera) {
    // The fight camera: at +z, turned to look down −z, so world −x is on the screen's right.
    Object& camera = objects().createObject("Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0.0f, 2.0f, 10.0f});
    camera.transform().setRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));

    // A steady mono tone: only mono sounds are placed in the world.
    SoundEmitter& e = objects().createObject("OnScreenRight").addComponent<SoundEmitter>();
    e.setClip(test::tone(audio->device(), 1.0f));
    // Looped so that the tone cannot run out between the two measurements that are compared.
    e.setLoop(true);
    e.setSpatialBlend(1.0f);
    // Both distances used below, 6 and 24, lie beyond this one, so the level is already falling
    // with distance in each measurement.
    e.setMinDistance(2.0f);
    // Same height and depth as the camera and 6 units along −x, so the sound comes squarely from
    // one side.
    e.object().transform().setPosition({-6.0f, 2.0f, 10.0f});
    e.play();
    run(2);
    const Ears right = run(10);
    EXPECT_GT(right.right, 2.0f * right.left);

    // Moving the camera away makes it quieter: 6 m → 24 m is a quarter of the level.
    camera.transform().setPosition({-6.0f, 2.0f, 34.0f});
    run(2);
    // Compares both ears together, since the emitter is now straight ead of the camera instead of
    // at its side and the split between channels has changed. The expected ratio is 6 / 24.
    EXPECT_NEAR(run(10).both() / right.both(), 0.25f, 0.05f);
}

TEST_F(SoundEmitters, AMisspeltSoundInADataFileIsALoadError) {
    const auto file = std::filesystem::path(KA_BINARY_DIR) / "audio_emitter_typo.json";
    std::ofstream(file) << "{ \"objects\": [ { \"name\": \"Speaker\",\n"
                           "  \"components\": [ { \"type\": \"SoundEmitter\", \"clip\": \"PunchHti1\" } ] } ] }\n";
    try {
        // The second argument is the name errors report, which is why the check below expects it
        // and not the path on disk.
        loadObjectsFromFile(file, "scenes/Typo.json");
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), "scenes/Typo.json");
        EXPECT_EQ(e.field(), "clip");
        EXPECT_EQ(e.where().line, 2);
        EXPECT_NE(std::string(e.what()).find("no sound named 'PunchHti1'"), std::string::npos) << e.what();
    }
}

}  // namespace

// Sounds decoded ahead of their first play, on worker threads from the next audio frame: what
// the first play then gets is the same clip a cold load gives, and a missing or broken sound is
// reported once, whether asked for early or first played.
TEST(SoundPrefetch, APrefetchedSoundIsTheOneAFirstPlayLoadsAndBadFilesAreReportedOnce) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "ka-sound-prefetch";
    // Clears what an earlier run may have left: a failed ASSERT returns before the cleanup at the
    // end.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "sounds");
    // One sound of each file format, so both are covered by the comparison.
    for (const char* name : {"Whoosh1", "Music"}) {
        const std::string file = std::string(name) + (std::string(name) == "Music" ? ".ogg" : ".wav");
        std::filesystem::copy_file(std::filesystem::path(KA_ASSET_DIR) / "sounds" / file, root / "sounds" / file);
    }
    std::ofstream(root / "sounds" / "Broken.ogg") << "OggS but nothing a decoder can read";

    registerAudioTypes();
    // The order fixes the indices used below: 0 and 1 are good sounds, 2 is broken and 3 has no
    // file.
    const auto sounds = [](AudioSystem& audio) {
        std::vector<std::shared_ptr<const SoundClip>> got;
        for (const char* name : {"Whoosh1", "Music", "Broken", "Missing"}) got.push_back(audio.clip(name));
        return got;
    };
    // Declared outside the block because the shared pointers must keep the clips alive after the
    // world that loaded them is gone.
    std::vector<std::shared_ptr<const SoundClip>> cold;
    {
        test::TestWorld world(root);
        auto& audio = world.services().emplace<AudioSystem>(world.world(), AudioOutput::Loopback);
        cold = sounds(audio);
    }
    ASSERT_TRUE(cold[0] && cold[1]);
    EXPECT_FALSE(cold[2]);
    EXPECT_FALSE(cold[3]);

    // The first pass asks for the clips while decoding is still pending; the second runs frames
    // until it has finished. Each pass gets a new world and log, so nothing is cached or counted
    // from before.
    for (const bool waitForDecoding : {false, true}) {
        SCOPED_TRACE(waitForDecoding ? "played after decoding" : "played before it is decoded");
        LogCapture log;
        test::TestWorld world(root);
        auto& audio = world.services().emplace<AudioSystem>(world.world(), AudioOutput::Loopback);
        // Music is asked for twice, to show that a repeated request does no harm.
        for (const char* name : {"Whoosh1", "Music", "Broken", "Missing", "Music"}) audio.prefetch(name);
        EXPECT_EQ(log.count("audio: no sound named 'Missing' (looked for sounds/Missing.wav and sounds/Missing.ogg)"), 1)
            << "a name with no file is reported when it is asked for";
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Only the second pass enters this loop. Frames must run because they are what hands the
        // work to the threads; the time limit keeps a stuck decoder from hanging the test.
        while (waitForDecoding && audio.decoding() && std::chrono::steady_clock::now() < giveUp) {
            world.runFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // In the first pass work must still be pending, or it would not test an early play. In the
        // second this fails if the wait ran out of time.
        EXPECT_EQ(waitForDecoding, !audio.decoding());

        const auto early = sounds(audio);
        for (std::size_t i = 0; i < 2; ++i) {
            ASSERT_TRUE(early[i]);
            EXPECT_EQ(early[i]->name(), cold[i]->name());
            EXPECT_EQ(early[i]->frames(), cold[i]->frames());
            EXPECT_EQ(early[i]->channels(), cold[i]->channels());
            EXPECT_EQ(early[i]->sampleRate(), cold[i]->sampleRate());
            EXPECT_EQ(audio.clip(cold[i]->name()), early[i]) << "decoded once and shared";
        }
        EXPECT_FALSE(early[2]);
        EXPECT_FALSE(early[3]);
        EXPECT_EQ(log.count("audio: no sound named 'Missing' (looked for sounds/Missing.wav and sounds/Missing.ogg)"), 1);
        // Counts lines that mention the file, whatever their wording. Prefetch and first play
        // together may leave just one.
        std::size_t brokenLines = 0;
        for (const std::string& line : log.texts())
            if (line.find("Broken.ogg") != std::string::npos) ++brokenLines;
        EXPECT_EQ(brokenLines, 1u);
    }
    std::filesystem::remove_all(root);
}

}  // namespace engine
