// The second menu flow's sound player: one emitter per clip, music and clicks behind the switch.
#include <gtest/gtest.h>

#include "engine/audio/SoundEmitter.h"
#include "game/shell/AudioScript.h"
#include "game/shell/StaticVariables.h"
#include "tests/game/shell/ShellAudioFixture.h"

namespace game {
namespace {

using engine::SoundRef;

// Gives each test a script with four clips set: music, click, failure and loading. The mail box
// clip is left empty, and the test of the other sounds relies on that.
class AudioScriptTest : public test::ShellAudio {
protected:
    AudioScriptTest() {
        holder = &objects().createObject("Script_Holder");
        holder->setActive(false);  // fields first, as a scene file gives them
        script = &holder->addComponent<AudioScript>();
        script->bgMusic = SoundRef{"MenuMusic"};
        script->buttonClick = SoundRef{"ButtonClick"};
        script->Failed = SoundRef{"PlayerDeath"};
        script->Loading_Sound = SoundRef{"Whoosh2"};
        // Activation must come last: the emitters take their clips from these fields, so a field
        // filled after this line could come too late.
        holder->setActive(true);
    }

    engine::Object* holder = nullptr;
    AudioScript* script = nullptr;
};

TEST_F(AudioScriptTest, CreatesOneEmitterPerClipAsTheTableSays) {
    EXPECT_EQ(holder->componentsOf<engine::SoundEmitter>().size(), 12u);
    struct Case {
        const char* what;
        // A reference to the script's own field, so a case is valid only as long as the script
        // lives.
        const engine::Ref<engine::SoundEmitter>& source;
        bool loop;
        bool playOnCreate;
        float volume;
    };
    const Case cases[] = {
        {"music", script->bgMusicAudioSource, true, true, 0.5f},
        {"click", script->buttonClickSource, false, false, 1.f},
        {"failed", script->FailedClickSource, false, false, 1.f},
        {"loading", script->LoadingSoundSource, true, false, 1.f},
        {"mail box", script->MailBoxSource, false, false, 1.f},
    };
    for (const Case& c : cases) {
        // Stops the test on an empty reference, which the lines below would otherwise follow.
        ASSERT_TRUE(c.source) << c.what;
        EXPECT_EQ(c.source->loop, c.loop) << c.what;
        EXPECT_EQ(c.source->playOnCreate, c.playOnCreate) << c.what;
        EXPECT_EQ(c.source->volume, c.volume) << c.what;
    }
    EXPECT_EQ(script->bgMusicAudioSource->clip.name, "MenuMusic");
    EXPECT_FALSE(script->bgMusicAudioSource->isPlaying());  // the screens start it
}

TEST_F(AudioScriptTest, MusicStartsOnlyWhileSoundsAreEnabledAndStopsOnMinusTwo) {
    // The switch is static and outlives any one script, so the test sets it itself.
    StaticVariables::soundsEnabled = false;
    script->playMusic(-1);
    script->playButtonClickSound();
    EXPECT_FALSE(script->bgMusicAudioSource->isPlaying());
    // Comparing with exact zero works because the RMS of silent samples is 0. It also covers the
    // click, which has no check of its own here.
    EXPECT_EQ(run(3), 0.f);

    StaticVariables::soundsEnabled = true;
    script->playMusic(7);  // not a code: nothing
    EXPECT_FALSE(script->bgMusicAudioSource->isPlaying());
    script->playMusic(-1);
    EXPECT_TRUE(script->bgMusicAudioSource->isPlaying());
    EXPECT_GT(run(10), 0.01f);
    script->playMusic(-2);
    EXPECT_FALSE(script->bgMusicAudioSource->isPlaying());
}

TEST_F(AudioScriptTest, OtherSoundsPlayWhateverTheSwitchSays) {
    StaticVariables::soundsEnabled = false;
    script->playFailSound();
    script->playLoadingSound();
    EXPECT_TRUE(script->FailedClickSource->isPlaying());
    EXPECT_TRUE(script->LoadingSoundSource->isPlaying());
    // The mix holds both sounds together, so the loudness cannot tell them apart; the two checks
    // above do that.
    EXPECT_GT(run(5), 0.01f);
    script->playMailBoxSound();  // no clip given: silent, no failure
    EXPECT_FALSE(script->MailBoxSource->isPlaying());
}

TEST_F(AudioScriptTest, TheMusicStartsWhenItsObjectIsNextActivated) {
    // The constructor's activation left the music silent although playOnCreate is set; this second
    // one finds the emitter already there and starts it.
    holder->setActive(false);
    holder->setActive(true);
    EXPECT_TRUE(script->bgMusicAudioSource->isPlaying());
}

}  // namespace
}  // namespace game
