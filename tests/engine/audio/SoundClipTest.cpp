// Decoding sounds into clips: lengths and formats of WAV and Ogg files, the shipped sounds,
// and clear errors for files that are not sounds.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioError.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder and a loopback device, plus helpers that write sound and text
// files into that folder.
class SoundClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture cannot overwrite each
        // other's files.
        dir = fs::path(KA_BINARY_DIR) / "audio_test_files" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left behind, so that a file expected to be missing really is.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    // Writes `frames` frames of a quiet sine with libsndfile in the given container format.
    fs::path writeSound(const std::string& fileName, int format, int channels, int rate, sf_count_t frames) {
        const fs::path path = dir / fileName;
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
        // libsndfile wants interleaved samples, so the buffer holds frames x channels values,
        // while the write call below counts frames.
        std::vector<float> samples(static_cast<std::size_t>(frames * channels));
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(0.05f * static_cast<float>(i));
        sf_writef_float(file, samples.data(), frames);
        // Closing completes the file, header included, so it must happen before the path is handed
        // to a loader.
        sf_close(file);
        return path;
    }

    fs::path writeText(const std::string& fileName, const std::string& text) {
        const fs::path path = dir / fileName;
        // The temporary stream is closed at the end of this statement, so the file is complete on
        // return. Writing a std::string keeps any zero bytes inside it.
        std::ofstream(path) << text;
        return path;
    }

    AudioDevice device{AudioOutput::Loopback};
    fs::path dir;
};

// Uses rates and channel counts that differ between rows, so mixing up frames and samples would
// show: 33075 stereo frames at 22050 Hz last 1.5 s, not 3 s.
TEST_F(SoundClipFiles, KnowsLengthChannelsAndRateOfWavAndOgg) {
    struct Case {
        const char* file;
        int format;
        int channels;
        int rate;
        sf_count_t frames;
    };
    const Case cases[] = {
        {"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 22050},
        {"stereo22k.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 22050, 33075},
        {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 48000, 12000},
        {"music.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, 66150},
    };
    for (const Case& c : cases) {
        const SoundClip clip = SoundClip::load(device, writeSound(c.file, c.format, c.channels, c.rate, c.frames));
        EXPECT_EQ(clip.channels(), c.channels) << c.file;
        EXPECT_EQ(clip.sampleRate(), c.rate) << c.file;
        EXPECT_EQ(clip.frames(), static_cast<std::size_t>(c.frames)) << c.file;
        EXPECT_NEAR(clip.length(), static_cast<float>(c.frames) / static_cast<float>(c.rate), 1e-4f) << c.file;
        // A clip is named after its file without folder or extension, so "mono.wav" becomes
        // "mono".
        EXPECT_EQ(clip.name(), fs::path(c.file).stem().string());
    }
}

TEST_F(SoundClipFiles, FloatAndIntegerFilesAreHeardAtTheSameLevel) {
    // Float samples must be scaled, not truncated to 0 and ±1.
    auto heardLevel = [&](const fs::path& file) {
        SoundSource source(device);
        source.setClip(std::make_shared<const SoundClip>(SoundClip::load(device, file)));
        source.play();
        // The files hold 11025 frames at 44100 Hz, which is 0.25 s, so the 0.2 s measured lie
        // wholly inside the sound.
        return test::listen(device, 0.2f).rms;
    };
    const float pcm = heardLevel(writeSound("pcm.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 11025));
    const float flt = heardLevel(writeSound("float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 44100, 11025));
    // The ratio below means something only if the first file is audible at all.
    EXPECT_GT(pcm, 0.05f);
    EXPECT_NEAR(flt / pcm, 1.0f, 0.02f);
}

namespace {
// Reads in binary mode, so that no byte of a sound file is translated on the way.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// Each row must fail with an AudioError whose text holds both the full path and the reason. The
// misnamed files show that the contents are checked and that the extension alone does not get a
// file accepted.
TEST_F(SoundClipFiles, BadFilesGiveAnErrorNamingTheFile) {
    struct Case {
        const char* what;
        fs::path file;
        const char* reason;
    };
    // Building this table also writes the files. The MPEG row passes an explicit length because
    // its text contains zero bytes, at which a plain literal would end. The cut stream is the
    // first 300 bytes of a shipped Ogg file, so it starts out valid and fails later than the rows
    // that are not Ogg at all.
    const Case cases[] = {
        {"missing", dir / "NoSuchSound.wav", "no such sound file"},
        {"garbage", writeText("Garbage.wav", "this is not a sound at all, just some text\n"), "not a RIFF WAVE file"},
        {"empty", writeText("Empty.ogg", ""), "not an Ogg file"},
        {"a folder", dir, "is a folder"},
        // Formats the decoding library would read but the game does not ship stay out.
        {"MPEG named .wav", writeText("Mpeg.wav", std::string("ID3\x04\0\0\0\0\0\x0a", 10) + std::string(64, '\xff')),
         "not a RIFF WAVE file"},
        {"WAV named .ogg", writeText("Wave.ogg", readAll(writeSound("w.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 50))),
         "not an Ogg file"},
        {"FLAC in a WAV name", writeText("Flac.wav", "fLaC" + std::string(60, '\0')), "not a RIFF WAVE file"},
        {"a cut Vorbis stream", writeText("Cut.ogg", readAll(fs::path(KA_ASSET_DIR) / "sounds" / "Music.ogg").substr(0, 300)),
         "not a readable Ogg Vorbis sound"},

        {"four channels", writeSound("Quad.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4, 44100, 100),
         "only mono and stereo"},
    };
    for (const Case& c : cases) {
        try {
            SoundClip::load(device, c.file);
            // Reached only when load() returned without throwing. The failure is recorded and the
            // loop goes on, so the remaining rows are still tested.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const AudioError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.file.string()), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        }
    }
}

// Loads the shipped files by name, so one that is missing, renamed or in the wrong format fails
// here.
TEST(ShippedSounds, EverySoundTheGameNamesDecodes) {
    AudioDevice device(AudioOutput::Loopback);
    const fs::path sounds = fs::path(KA_ASSET_DIR) / "sounds";
    const char* effects[] = {"ButtonStart", "ButtonClick", "Drop", "FootStep", "DefendHit", "Block1", "Block2",
                             "EnemyGroundPunchHit", "EnemyDeath", "PunchHit1", "PunchHit2", "PunchHit3", "KickHit1",
                             "KickHit2", "Whoosh1", "Whoosh2", "Whoosh3", "JumpVoice", "LandVoice", "Land",
                             "KnockDown", "PlayerDeath", "Pickup", "Break", "BulletFire", "knifeThrow", "KnifeHit"};
    for (const char* name : effects) {
        const SoundClip clip = SoundClip::load(device, sounds / (std::string(name) + ".wav"));
        EXPECT_EQ(clip.channels(), 1) << name;  // mono, so that it can be placed in the world
        EXPECT_EQ(clip.sampleRate(), 44100) << name;
        // Loose limits that catch an effect that is nearly empty or far too long.
        EXPECT_GT(clip.length(), 0.05f) << name;
        EXPECT_LT(clip.length(), 3.0f) << name;
    }
    // Music is held to different rules than the effects: Ogg files, stereo, and between 20 and 45
    // seconds long.
    for (const char* name : {"Music", "MenuMusic"}) {
        const SoundClip clip = SoundClip::load(device, sounds / (std::string(name) + ".ogg"));
        EXPECT_EQ(clip.channels(), 2) << name;
        EXPECT_GT(clip.length(), 20.0f) << name;
        EXPECT_LT(clip.length(), 45.0f) << name;
    }
}

}  // namespace
}  // namespace engine
