// The fight's sound player and its static access point, heard through the loopback mix.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Log.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/PlaySFXOnStart.h"
#include "tests/game/shell/ShellAudioFixture.h"

namespace game {
namespace {

using engine::SoundEmitter;
using engine::SoundRef;
using test::ShellAudio;

// Builds one AudioList entry. The defaults give full volume, no throttle and no looping, so a test
// spells out only what it is about. The order of the clips is kept, which matters for music
// because it takes the first one.
AudioItem item(std::string name, std::vector<std::string> clips, float volume = 1.f, float minTime = 0.f,
               bool loop = false) {
    AudioItem i;
    i.name = std::move(name);
    i.volume = volume;
    i.MinTimeBetweenCall = minTime;
    i.loop = loop;
    // The clips were passed by value, so their names can be moved out through the non-const
    // reference.
    for (auto& c : clips) i.clip.push_back(SoundRef{std::move(c)});
    return i;
}

class AudioPlayerTest : public ShellAudio {
protected:
    // A player built in code: an emitter and the player on one object, like the template.
    AudioPlayer& makePlayer(std::vector<AudioItem> items) {
        engine::Object& o = objects().createObject("AudioPlayer");
        // The emitter goes on before the player, which uses the emitter of its own object as its
        // source.
        o.addComponent<SoundEmitter>();
        AudioPlayer& p = o.addComponent<AudioPlayer>();
        // The items arrive only after the component has been added, so these tests rely on the
        // player looking up AudioList when a sound is asked for, not when it is created.
        p.AudioList = std::move(items);
        return p;
    }

    // Finds playing sounds by the name of their object. Objects already marked for destruction are
    // left out, as they can still be listed until they are really removed. The pointers hold only
    // as long as those objects live, so fetch them anew after running frames.
    std::vector<SoundEmitter*> emittersOf(const std::string& name) {
        std::vector<SoundEmitter*> out;
        for (SoundEmitter* e : objects().findAll<SoundEmitter>())
            if (e->object().name() == name && !e->object().isBeingDestroyed()) out.push_back(e);
        return out;
    }
};

TEST_F(AudioPlayerTest, TheShippedTemplateCarriesEverySoundTheCodeNames) {
    engine::Object* o = objects().instantiate("AudioPlayer", glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    ASSERT_NE(o, nullptr);
    AudioPlayer* player = o->component<AudioPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer.get(), player);
    EXPECT_EQ(player->source.get(), o->component<SoundEmitter>());

    for (const char* name : {"ButtonStart", "Music", "Drop", "FootStep", "DefendHit", "EnemyGroundPunchHit",
                             "EnemyDeath"}) {
        // Looks at the first item of each name; a name missing from the template fails here with
        // that name in the message.
        const auto found = std::find_if(player->AudioList.begin(), player->AudioList.end(),
                                        [&](const AudioItem& i) { return i.name == name; });
        ASSERT_NE(found, player->AudioList.end()) << name;
        ASSERT_FALSE(found->clip.empty()) << name;
        // An item may exist and still name a clip that cannot be loaded, so each clip of the item
        // is looked up as well.
        for (const SoundRef& clip : found->clip) EXPECT_NE(audio->clip(clip.name), nullptr) << name;
    }
}

TEST_F(AudioPlayerTest, TheDefaultSettingsAssetSetsEffectAndMusicVolumes) {
    // Item volumes other than 1 make the product visible: effects come out at 0.9 * 0.5 = 0.45 and
    // music at 0.7 * 0.8 = 0.56.
    AudioPlayer& player = makePlayer({item("Hit", {"PunchHit1"}, 0.5f), item("Music", {"Music"}, 0.8f)});
    EXPECT_FLOAT_EQ(player.sfxVolume, 0.9f);
    EXPECT_FLOAT_EQ(player.musicVolume, 0.7f);
    run(30);  // past the first positioned play's throttle window

    player.playSFX("Hit");
    // A flat effect sets the volume on the player's own emitter, while positioned effects and
    // music are checked on the separate objects made for them.
    EXPECT_FLOAT_EQ(player.source->volume, 0.9f * 0.5f);
    player.playSFXAtPosition("Hit", {1.f, 0.f, 0.f});
    ASSERT_EQ(emittersOf("Hit").size(), 1u);
    EXPECT_FLOAT_EQ(emittersOf("Hit")[0]->volume, 0.9f * 0.5f);
    player.playMusic("Music");
    ASSERT_EQ(emittersOf("Music").size(), 1u);
    EXPECT_FLOAT_EQ(emittersOf("Music")[0]->volume, 0.7f * 0.8f);
}

TEST_F(AudioPlayerTest, AFlatEffectIsHeardAndOverlapsItself) {
    AudioPlayer& player = makePlayer({item("Hit", {"PunchHit1"}), item("Hit", {"KickHit1"})});
    // Silence before the call shows that merely creating the player starts nothing, so the level
    // measured afterwards comes from the effect.
    EXPECT_EQ(run(2), 0.f);
    player.playSFX("Hit");  // both items of the name play
    EXPECT_EQ(player.source->source()->voicesPlaying(), 2);
    EXPECT_GT(run(5), 0.01f);
    EXPECT_FALSE(player.source->isPlaying());  // one-shots, not the source's own clip
}

TEST_F(AudioPlayerTest, PositionedPlaysAreThrottledPerItemAndAThrottledItemEndsTheCall) {
    struct Case {
        const char* what;
        float firstMin;
        float secondMin;
        double gap;        // game seconds between the two calls
        int secondCallAdds;
    };
    // In the second case the first item is called again after 0.1 s, inside its 0.5 s window, and
    // the call ends before the free second item is reached: 0 added. In the third the first item
    // plays and the second is refused: 1 added. In the last, 0.6 s is past both windows: 2 added.
    const Case cases[] = {
        {"no throttle: both items again", 0.f, 0.f, 0.1, 2},
        {"first throttled: nothing, though the second is free", 0.5f, 0.f, 0.1, 0},
        {"second throttled: only the first", 0.f, 0.5f, 0.1, 1},
        {"after the window: both again", 0.5f, 0.5f, 0.6, 2},
    };
    for (const Case& c : cases) {
        // The gaps are in game seconds but are run as a number of frames, and the two agree only
        // at a time scale of 1.
        time().setScale(1.f);
        // Both items loop so that the sounds of the first call are still there when the second
        // call is counted; a clip that ended in between would lower the total.
        AudioPlayer& player = makePlayer({item("Tap", {"FootStep"}, 1.f, c.firstMin, true),
                                          item("Tap", {"Land"}, 1.f, c.secondMin, true)});
        // Lets the throttle windows pass first, so that the opening call is free to play both
        // items.
        run(60);
        player.playSFXAtPosition("Tap", {0.f, 0.f, 0.f});
        EXPECT_EQ(countObjects("Tap"), 2) << c.what;
        // Adding 0.5 rounds to the nearest frame, since the cast alone would cut a quotient just
        // below a whole number down by one.
        run(static_cast<int>(c.gap / test::kFrame + 0.5));
        player.playSFXAtPosition("Tap", {0.f, 0.f, 0.f});
        EXPECT_EQ(countObjects("Tap"), 2 + c.secondCallAdds) << c.what;
        // The looping sounds were given no parent and so hang under the player's object.
        // Destroying it removes them too, and the next case counts "Tap" from zero once the frame
        // has run.
        objects().destroy(player.object());
        run(1);
    }
}

TEST_F(AudioPlayerTest, APositionedSoundIsPlacedInTheWorldAndGoesWhenItsClipEnds) {
    AudioPlayer& player = makePlayer({item("Drop", {"Drop"}, 0.5f), item("Loop", {"Whoosh1"}, 1.f, 0.f, true)});
    engine::Object& fighter = objects().createObject("Fighter");
    run(30);
    // One call passes a parent and the other does not, so that both places a sound can end up are
    // checked below.
    player.playSFXAtPosition("Drop", {2.f, 0.f, -1.f}, &fighter);
    player.playSFXAtPosition("Loop", {0.f, 1.f, 0.f});

    ASSERT_EQ(fighter.children().size(), 1u);
    engine::Object& drop = *fighter.children()[0];
    EXPECT_EQ(drop.name(), "Drop");
    EXPECT_EQ(drop.transform().position(), glm::vec3(2.f, 0.f, -1.f));
    const SoundEmitter* e = drop.component<SoundEmitter>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->spatialBlend, 1.f);
    EXPECT_EQ(e->minDistance, 4.f);
    EXPECT_TRUE(e->isPlaying());
    ASSERT_EQ(player.object().children().size(), 1u);  // no parent given: under the player's root
    EXPECT_EQ(player.object().children()[0]->name(), "Loop");

    EXPECT_GT(run(6), 0.005f);
    // Runs the whole length of the clip plus two frames. The length is read before the frames run;
    // afterwards the emitter is gone with its object, and e must not be used again.
    run(static_cast<int>(e->loadedClip()->length() / test::kFrame) + 2);
    EXPECT_TRUE(fighter.children().empty());
    EXPECT_EQ(countObjects("Loop"), 1);  // looping sounds stay until their parent goes
}

TEST_F(AudioPlayerTest, EachMusicCallMakesAMusicObjectOfItsOwn) {
    // The second clip is there only to show that it is not chosen.
    AudioPlayer& player = makePlayer({item("Music", {"Music", "MenuMusic"})});
    player.playMusic("Music");
    // The call by name has to reach the same method with its string argument. The first music
    // object is neither reused nor stopped by it, hence two emitters playing.
    ASSERT_TRUE(player.invoke("playMusic", std::string("Music")));  // as the fight bootstrap calls it
    const auto music = emittersOf("Music");
    ASSERT_EQ(music.size(), 2u);
    for (const SoundEmitter* e : music) {
        EXPECT_TRUE(e->isPlaying());
        EXPECT_TRUE(e->loop);
        EXPECT_EQ(e->clip.name, "Music");  // music takes the first clip
    }
    EXPECT_GT(run(10), 0.02f);
}

TEST_F(AudioPlayerTest, UnknownNamesAreLoggedAndPlayNothing) {
    AudioPlayer& player = makePlayer({item("Hit", {"PunchHit1"})});
    engine::LogCapture log;
    player.playSFX("Nope");
    player.playSFXAtPosition("Nope", {0.f, 0.f, 0.f});
    // One line from each of the two calls, flat and positioned.
    EXPECT_EQ(log.count("no sfx found with name: Nope"), 2);
    EXPECT_EQ(countObjects("Nope"), 0);
    EXPECT_EQ(run(3), 0.f);
}

TEST_F(AudioPlayerTest, TheStaticPointSkipsWithoutALivePlayerOrAName) {
    // The capture stays open to the end of the test: a name that reached the player without being
    // found would leave a line, so an empty log shows that the calls stopped earlier.
    engine::LogCapture log;
    AudioPlayer& player = makePlayer({item("Hit", {"PunchHit1"})});
    run(30);
    GlobalAudioPlayer::PlaySFX("");
    GlobalAudioPlayer::PlaySFXAtPosition("", {0.f, 0.f, 0.f});
    EXPECT_TRUE(log.lines.empty());  // an empty name never reaches the player

    GlobalAudioPlayer::PlaySFXAtPosition("Hit", {0.f, 0.f, 0.f});
    EXPECT_EQ(countObjects("Hit"), 1);

    objects().destroy(player.object());
    // The frame lets the destruction take effect, so that the static point no longer has a live
    // player. The "Hit" object from the earlier call goes with its parent, which is why the count
    // below is 0.
    run(1);
    GlobalAudioPlayer::PlaySFX("Hit");
    GlobalAudioPlayer::PlaySFXAtPosition("Hit", {0.f, 0.f, 0.f});
    GlobalAudioPlayer::PlayMusic("Hit");
    EXPECT_EQ(countObjects("Hit"), 0);
    EXPECT_EQ(countObjects("Music"), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AudioPlayerTest, TheNewestPlayerIsTheOneUsed) {
    makePlayer({item("Hit", {"PunchHit1"})});
    AudioPlayer& second = makePlayer({item("Hit", {"PunchHit2"})});
    // The first player is still alive here, so the newer one has replaced it at the static point
    // without its being destroyed.
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer.get(), &second);
}

TEST_F(AudioPlayerTest, PlaySFXOnStartPlaysWhereItsObjectIs) {
    makePlayer({item("Pickup", {"Pickup"})});
    run(30);
    engine::Object& crate = objects().createObject("Crate");
    crate.transform().setPosition({3.f, 0.f, 1.f});
    // The name is set after the component is added but before the next frame; the sound is played
    // during that frame, with the crate as its parent.
    crate.addComponent<PlaySFXOnStart>().sfx = "Pickup";
    run(1);
    ASSERT_EQ(crate.children().size(), 1u);
    EXPECT_EQ(crate.children()[0]->name(), "Pickup");
    EXPECT_EQ(crate.children()[0]->transform().position(), glm::vec3(3.f, 0.f, 1.f));
}

// Without a settings asset the player keeps its own volumes of 1.
class AudioPlayerWithoutSettings : public ShellAudio {
protected:
    AudioPlayerWithoutSettings() : ShellAudio(makeAssets()) {}

    // Static because it runs to supply the base class's argument, before there is an object to
    // call it on.
    static std::filesystem::path makeAssets() {
        const auto root = std::filesystem::path(KA_BINARY_DIR) / "shell_audio_no_settings";
        std::filesystem::create_directories(root);
        std::error_code ec;
        // Only the sounds folder is linked, which leaves the settings asset out. The error code
        // keeps a link left by an earlier run from throwing, since creating it again fails.
        std::filesystem::create_directory_symlink(std::filesystem::path(KA_ASSET_DIR) / "sounds", root / "sounds", ec);
        return root;
    }
};

TEST_F(AudioPlayerWithoutSettings, VolumesStayAtOne) {
    engine::Object& o = objects().createObject("AudioPlayer");
    o.addComponent<SoundEmitter>();
    // The volumes are read straight after the component is added, without a frame in between.
    const AudioPlayer& player = o.addComponent<AudioPlayer>();
    EXPECT_EQ(player.sfxVolume, 1.f);
    EXPECT_EQ(player.musicVolume, 1.f);
}

}  // namespace
}  // namespace game
