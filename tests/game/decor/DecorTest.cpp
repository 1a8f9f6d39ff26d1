// The arena's decoration: the crowd's frames and start delays, the dressing drawn per match,
// the light switches' shared flag, the detail left out at low quality, the loading spinner, the see-through wall, the spinning
// props, the helper meshes, the sprite tester, free movement and the cursor.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Billboard.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/decor/AnimateCrowd_agwrhone.h"
#include "game/decor/CursorLockHide.h"
#include "game/decor/DisableMeshAtRuntime.h"
#include "game/decor/EnvRandom_EG12.h"
#include "game/decor/Move.h"
#include "game/decor/QualityDetail.h"
#include "game/decor/Rotate.h"
#include "game/decor/SpinnerScript.h"
#include "game/decor/Weapn_Rotator.h"
#include "game/decor/exaple.h"
#include "game/decor/lightEnabler.h"
#include "game/decor/transparent.h"
#include "tests/game/decor/DecorWorld.h"

namespace decor_test {
namespace {

// --- the crowd ---

TEST(Crowd, StepsThroughTheEightFramesOfTheSheetEveryTenthOfASecond) {
    DecorWorld d;
    engine::Object& member = d.objects().createObject("Member");
    auto& board = member.addComponent<engine::Billboard>();
    auto& crowd = member.addComponent<game::AnimateCrowd_agwrhone>();
    d.frames(1);
    // The delay is drawn during the first frame, so it can be read only after that.
    const float delay = crowd.StartDelay;

    // Frame by frame from the first call: where each step sits in the 2 x 4 sheet.
    const glm::vec2 sheet[] = {{0, 0}, {0.5f, 0}, {0, 0.25f}, {0.5f, 0.25f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0.75f}, {0.5f, 0.75f}};
    // Lands just after the first step. Moving on by 0.1 s each time keeps every check between two
    // steps, so a small timing error does not pick the neighbouring frame.
    d.seconds(delay + 0.01);
    for (int cycle = 0; cycle < 2; ++cycle)
        for (int step = 0; step < 8; ++step) {
            SCOPED_TRACE("cycle " + std::to_string(cycle) + " step " + std::to_string(step));
            // x and y are the frame's corner in the sheet, z and w its size. Step 5, for example,
            // is column 1 of row 2: (0.5, 0.5).
            EXPECT_EQ(glm::vec2(board.uvRect.x, board.uvRect.y), sheet[step]);
            EXPECT_EQ(glm::vec2(board.uvRect.z, board.uvRect.w), glm::vec2(0.5f, 0.25f)) << "one frame of the sheet";
            // The counter already names the next frame while the current one is showing: at step 7
            // it is (7 + 1) % 8 = 0.
            EXPECT_EQ(crowd.step, (step + 1) % 8) << "the last frame leads back to the first: a cycle of 0.8 s";
            d.seconds(0.1);
        }
}

TEST(Crowd, MembersStartedTogetherBeginAtTheirOwnMoments) {
    DecorWorld d;
    std::vector<game::AnimateCrowd_agwrhone*> crowd;
    // Twelve members make it very unlikely that separate draws from the range fall within 0.2 s of
    // each other.
    for (int i = 0; i < 12; ++i) {
        engine::Object& member = d.objects().createObject("Member");
        member.addComponent<engine::Billboard>();
        crowd.push_back(&member.addComponent<game::AnimateCrowd_agwrhone>());
    }
    d.frames(1);
    // Both start at the opposite end of the range, so the first member's delay replaces each of
    // them.
    float low = 1.f, high = 0.f;
    for (auto* c : crowd) {
        EXPECT_GE(c->StartDelay, 0.1f);
        EXPECT_LE(c->StartDelay, 0.75f);
        low = std::min(low, c->StartDelay);
        high = std::max(high, c->StartDelay);
    }
    EXPECT_GT(high - low, 0.2f) << "drawn one by one, not shared";
    // Nobody moves before 0.1 s; each begins at its own delay.
    d.seconds(0.08);
    for (auto* c : crowd) EXPECT_EQ(c->step, 0);
    // About 0.78 s have passed, more than the longest delay of 0.75 s, so everyone has begun. It
    // is also short enough for the counters: a member that began at 0.1 s has made seven steps and
    // would return to 0 only with the eighth, at 0.8 s.
    d.seconds(0.7);
    for (auto* c : crowd) EXPECT_GE(c->step, 1);
}

TEST(Crowd, AQuadWithATexturedMaterialMovesItsTextureOffset) {
    DecorWorld d;
    engine::Object& member = d.objects().createObject("Member");
    auto& mesh = member.addComponent<engine::MeshRenderer>();
    // Preset to 3, which is column 1 of row 1 in the sheet. Without a Billboard on the object, the
    // frame goes to the mesh's material.
    member.addComponent<game::AnimateCrowd_agwrhone>().step = 3;
    d.frames(1);
    // Called directly, so the test does not depend on the drawn delay. The single frame before it
    // is shorter than the minimum delay, so the step is still 3.
    member.component<game::AnimateCrowd_agwrhone>()->Anim();
    EXPECT_EQ(mesh.material.textureOffset, glm::vec2(0.5f, 0.25f));
}

// --- the arena's dressing ---

// Four dressings (or `count`), inactive, under one chooser; returns which ones ended active.
std::vector<int> dress(std::uint64_t seed, int count, int missing = -1) {
    // A world of its own for every call: the seed alone decides the outcome, and nothing carries
    // over from the previous draw.
    DecorWorld d(seed);
    engine::Object& chooser = d.objects().createObject("Dressings");
    auto& env = chooser.addComponent<game::EnvRandom_EG12>();
    std::vector<engine::Object*> dressings;
    for (int i = 0; i < count; ++i) {
        engine::Object& o = d.objects().createObject("Dressing" + std::to_string(i), &chooser);
        o.setActive(false);
        dressings.push_back(&o);
        // With the default of -1 no index matches and every entry is filled. A missing entry is an
        // empty reference in the list, while its object still exists and can be checked for
        // staying inactive.
        env.a.push_back(i == missing ? engine::ObjectRef() : o.ref());
    }
    // The choice is made in the first frame.
    d.frames(1);
    std::vector<int> active;
    for (int i = 0; i < count; ++i)
        if (dressings[static_cast<std::size_t>(i)]->activeSelf()) active.push_back(i);
    return active;
}

TEST(Dressing, OneOfTheFirstFourPerMatchTheSameForTheSameSeed) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        // Six dressings are offered, two more than the candidates, so picking index 4 or 5 would
        // be noticed.
        const auto active = dress(seed, 6);
        ASSERT_EQ(active.size(), 1u) << "seed " << seed;
        EXPECT_LT(active[0], 4) << "only the first four are candidates";
        // Drawn again in a fresh world with the same seed, so the result may depend on nothing
        // else.
        EXPECT_EQ(dress(seed, 6), active) << "seed " << seed << " dresses the arena the same way again";
        seen.insert(active[0]);
    }
    // The 24 seeds together have to reach all four candidates, which rules out a choice that is
    // stuck on some of them.
    EXPECT_EQ(seen.size(), 4u) << "every dressing comes up";
}

TEST(Dressing, FewerThanFourPicksAmongThoseThereAre) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const auto two = dress(seed, 2);
        ASSERT_EQ(two.size(), 1u);
        EXPECT_LT(two[0], 2);
        // Candidates are then 0, 2 and 3. Had the empty entry been drawn, no dressing would be
        // active and the size check would fail.
        const auto gap = dress(seed, 4, 1);  // the second entry's object is gone
        ASSERT_EQ(gap.size(), 1u) << "an empty entry is never drawn";
        EXPECT_NE(gap[0], 1);
    }
    // Has to exist before dress() runs, as the message is written during that call's first frame.
    engine::LogCapture log;
    EXPECT_TRUE(dress(1, 0).empty());
    EXPECT_TRUE(log.containsPart("no dressings")) << "nothing to choose from is said";
}

// --- light switches ---

TEST(LightSwitch, EachPlayerEntryAnywhereFlipsTheSharedFlag) {
    DecorWorld d;
    engine::Object& lamp = d.objects().createObject("Lamp");
    // The lamp starts off to agree with the flag; the entries below compare both after every step.
    lamp.setActive(false);
    auto& east = d.objects().createObject("East").addComponent<game::lightEnabler>();
    auto& west = d.objects().createObject("West").addComponent<game::lightEnabler>();
    // Both switches control the same lamp, so the second one has to carry on from the state the
    // first one left.
    east.light = lamp.ref();
    west.light = lamp.ref();
    engine::Object& player = d.objects().createObject("Player");
    player.setTag("Player");
    auto& body = player.addComponent<engine::SphereCollider>();
    engine::Object& crate = d.objects().createObject("Crate");
    auto& box = crate.addComponent<engine::BoxCollider>();

    struct Entry {
        game::lightEnabler* at;
        engine::Component* who;
        bool lampOn;
    };
    // With a flag per switch, the third entry would be the west switch's first and would turn the
    // lamp on. Because the flag is shared, it turns it off.
    const Entry entries[] = {
        {&east, &body, true},   // on
        {&east, &box, true},    // not the player: nothing
        {&west, &body, false},  // off again, at the other switch
        {&west, &body, true},
        {&east, &body, false},
    };
    for (const Entry& e : entries) {
        // Calls the handler directly, without physics, so each row is exactly one entry.
        e.at->onTriggerEnter(*e.who);
        EXPECT_EQ(lamp.activeSelf(), e.lampOn);
        EXPECT_EQ(game::lightEnabler::lightAlter, e.lampOn);
    }
}

TEST(LightSwitch, AReloadedSceneStartsWithItsLampsOff) {
    // Sets a known start, since the flag is class-wide and this test's worlds do not reset it.
    game::lightEnabler::lightAlter = false;
    // The first pass ends with the lamp on and its world destroyed. The second then stands for the
    // reloaded scene.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        // The flag is left to the switches: only the first scene's going may put it back.
        DecorWorld d(DecorWorld::setup().keepRunState());
        engine::Object& lamp = d.objects().createObject("Lamp");
        lamp.setActive(false);
        auto& gate = d.objects().createObject("Gate").addComponent<game::lightEnabler>();
        gate.light = lamp.ref();
        engine::Object& player = d.objects().createObject("Player");
        player.setTag("Player");
        // Each entry flips the flag. If it were still true from the first pass, this one would
        // flip it to false and leave the new lamp dark.
        gate.onTriggerEnter(player.addComponent<engine::SphereCollider>());
        EXPECT_TRUE(lamp.activeSelf()) << "the first entry turns the lamp on, also after a reload with it on";
    }
}

TEST(LightSwitch, WalkingThroughTheTriggerSwitchesTheLamp) {
    DecorWorld d;
    engine::Object& lamp = d.objects().createObject("Lamp");
    lamp.setActive(false);
    engine::Object& gate = d.objects().createObject("Gate");
    gate.transform().setPosition({3.f, 0.f, 0.f});
    auto& trigger = gate.addComponent<engine::BoxCollider>();
    // Makes the box report entries. It spans x 2.75 to 3.25 around the gate.
    trigger.isTrigger = true;
    trigger.size = {0.5f, 2.f, 2.f};
    gate.addComponent<game::lightEnabler>().light = lamp.ref();
    engine::Object& player = d.objects().createObject("Player");
    player.setTag("Player");
    player.addComponent<engine::SphereCollider>().radius = 0.3f;
    // The player goes from x 0 to 6 in steps of 0.1, far shorter than the trigger, so it cannot
    // jump over it. With its radius of 0.3 it overlaps from about x 2.45 to 3.55, several frames
    // that must count as a single entry.
    for (int i = 0; i < 60; ++i) {
        player.transform().translate({0.1f, 0.f, 0.f});
        d.frames(1);
    }
    EXPECT_TRUE(lamp.activeSelf()) << "one pass through the gate";
}

// --- the loading spinner ---

struct SpinnerCase {
    const char* what;
    // Seconds for one complete fill; zero or less leaves the fill at 0.
    float time;
    float scaleBefore;    // the time scale when the panel opens
    float scaleAfter;     // and once it has started
    double after;         // seconds of frames
    float fill;           // the fill then
};

TEST(Spinner, FillsOnceEveryTimeSecondsAndLeavesAFrozenGameFrozen) {
    // The fill is the elapsed time over the fill time, with whole turns dropped: 2.5 s of a 2 s
    // fill is 1.25 turns, so 0.25 is showing. A slowed scale goes back to 1, while a scale of 0 is
    // kept as it is.
    const SpinnerCase cases[] = {
        {"half of a 2 s fill", 2.f, 1.f, 1.f, 1.0, 0.5f},
        {"a 2 s fill restarts from empty", 2.f, 1.f, 1.f, 2.5, 0.25f},
        {"slow motion is lifted", 2.f, 0.2f, 1.f, 1.0, 0.5f},
        {"a frozen game stays frozen, the spinner turns on real time", 2.f, 0.f, 0.f, 1.0, 0.5f},
        {"no time: the spinner stays still", 0.f, 1.f, 1.f, 1.0, 0.f},
        {"a negative time: the spinner stays still", -1.f, 1.f, 1.f, 1.0, 0.f},
    };
    for (const SpinnerCase& c : cases) {
        SCOPED_TRACE(c.what);
        DecorWorld d;
        // Set before the spinner starts, because that is when it decides whether to change the
        // scale.
        d.time().setScale(c.scaleBefore);
        engine::Object& panel = d.objects().createObject("Spinner");
        auto& image = panel.addComponent<engine::UiImage>();
        // A leftover value, so the check for an empty start proves that the spinner cleared it.
        image.fillAmount = 0.7f;
        auto& spinner = panel.addComponent<game::SpinnerScript>();
        spinner.circularSilder = &image;
        spinner.time = c.time;
        d.frames(1);
        EXPECT_EQ(d.time().scale(), c.scaleAfter);
        // The first frame may already have added a little, so the fill is measured as the
        // difference from here.
        const float start = image.fillAmount;
        EXPECT_LT(start, 0.02f) << "empty at start";
        // These seconds pass for the frames even at scale 0, which is how the frozen case still
        // reaches half.
        d.seconds(c.after);
        EXPECT_NEAR(image.fillAmount - start, c.fill, 0.03f);
        // A full turn starts again from empty, so the fill stays below 1.
        EXPECT_LT(image.fillAmount, 1.f);
    }
}

// --- the see-through wall ---

TEST(SeeThrough, TheWallGoesWhileSomethingTaggedRingStandsBehindIt) {
    DecorWorld d;
    engine::Object& wall = d.objects().createObject("Wall");
    auto& looks = wall.addComponent<engine::MeshRenderer>();
    auto& ani = wall.addComponent<engine::Animator>();
    ani.setController("SeeThroughWall");
    engine::Object& behind = d.objects().createObject("Behind");
    auto& volume = behind.addComponent<game::transparent>();
    // The volume needs both references: the wall, to see whether it is showing, and the animator
    // whose "on" flag it sets.
    volume.cube = wall.ref();
    volume.ani = &ani;
    engine::Object& probe = d.objects().createObject("Probe");
    probe.setTag("ring");
    auto& ring = probe.addComponent<engine::SphereCollider>();
    auto& other = d.objects().createObject("Other").addComponent<engine::SphereCollider>();
    d.frames(2);

    // The handlers are called directly, so collider positions play no part; the tag decides.
    volume.onTriggerStay(other);
    EXPECT_FALSE(ani.getBool("on")) << "only what is tagged \"ring\" counts";
    volume.onTriggerStay(ring);
    EXPECT_TRUE(ani.getBool("on"));
    // Setting the flag does not hide the wall by itself. The state machine needs some frames to
    // change state, and likewise on the way back.
    d.frames(10);
    EXPECT_FALSE(looks.visible) << "the wall's state machine hides it";
    volume.onTriggerExit(ring);
    EXPECT_FALSE(ani.getBool("on"));
    d.frames(10);
    EXPECT_TRUE(looks.visible);

    // A wall that is not showing is left alone.
    wall.setActive(false);
    // The flag is false from the exit above, and even the tagged collider may not raise it while
    // the wall is inactive.
    volume.onTriggerStay(ring);
    EXPECT_FALSE(ani.getBool("on"));
}

// --- props that turn ---

TEST(Props, RotateSpinsAboutTheVerticalAtAHundredAndWeaponsAboutTheirOwnUpAtNinety) {
    DecorWorld d;
    engine::Object& sign = d.objects().createObject("Sign");
    // Starts away from zero, so a spin that set an absolute angle instead of adding to it would
    // end up elsewhere.
    sign.transform().setLocalEuler({0.f, 30.f, 0.f});
    sign.addComponent<game::Rotate>();
    engine::Object& knife = d.objects().createObject("Knife");
    knife.transform().setLocalEuler({0.f, 0.f, 60.f});  // lying tilted on its plinth
    // The tilt makes the knife's up differ from the vertical. Turning about the world's vertical
    // would move this vector; turning about its own up leaves it in place.
    const glm::vec3 knifeUp = knife.transform().up();
    knife.addComponent<game::Weapn_Rotator>();
    d.frames(1);  // starts; the first frame's time is its own
    // Taken after the first frame, so the angles below cover just the 0.9 s that follow.
    const glm::vec3 signForward = sign.transform().forward();
    const glm::vec3 knifeRightAtStart = knife.transform().right();
    d.seconds(0.9);

    // 0.9 s: 90 degrees for the sign, 81 for the knife, each about its axis.
    const glm::vec3 turnedSign = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)) * signForward;
    // Compares directions, so a turn the wrong way fails too: it would point to the opposite side.
    EXPECT_NEAR(glm::distance(sign.transform().forward(), turnedSign), 0.f, 0.01f);
    EXPECT_NEAR(glm::dot(knife.transform().up(), knifeUp), 1.f, 1e-4f) << "about its own up";
    // The right vector is perpendicular to the axis, so the angle it sweeps is the full turn. The
    // clamp is needed because rounding can push the dot product slightly past 1, where acos gives
    // NaN.
    EXPECT_NEAR(glm::degrees(std::acos(std::clamp(glm::dot(knife.transform().right(), knifeRightAtStart), -1.f, 1.f))), 81.f, 1.f);
}

TEST(HelperMesh, IsHiddenAtStartAndGoesOnWorking) {
    DecorWorld d;
    engine::Object& volume = d.objects().createObject("KillVolume");
    auto& box = volume.addComponent<engine::MeshRenderer>();
    // A second renderer on the same object, since hiding just the first one found would leave this
    // one visible.
    auto& outline = volume.addComponent<engine::MeshRenderer>();
    auto& trigger = volume.addComponent<engine::BoxCollider>();
    volume.addComponent<game::DisableMeshAtRuntime>();
    d.frames(1);
    EXPECT_FALSE(box.enabled());
    EXPECT_FALSE(outline.enabled());
    // Only the looks are switched off: the collider and the object itself have to stay active for
    // the volume to do its work.
    EXPECT_TRUE(trigger.enabled() && volume.activeInHierarchy());
}

// --- the sprite tester ---

TEST(SpriteTester, WhileSpaceIsHeldShowsTheNextSpriteAndWrapsAtWhatItHas) {
    struct Case {
        int sprites;
        int frames;
        int countAfter;
        const char* shownLast;
    };
    // The count is the index of the next sprite, one ahead of what is shown. With 3 sprites and 4
    // frames it goes 1, 2, 0, 1 while s0, s1, s2 and s0 appear. It wraps at the number of sprites
    // or at nine, whichever is smaller, so with 12 sprites the tenth frame shows s0 again.
    const Case cases[] = {
        {3, 4, 1, "s0"},    // s0 s1 s2 s0
        {9, 9, 0, "s8"},
        {12, 10, 1, "s0"},  // only the first nine
        {0, 5, 0, ""},      // nothing to show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sprites) + " sprites");
        DecorWorld d;
        engine::Object& tester = d.objects().createObject("Tester");
        auto& image = tester.addComponent<engine::UiImage>();
        auto& ex = tester.addComponent<game::exaple>();
        for (int i = 0; i < c.sprites; ++i) ex.m_Sprite.push_back("s" + std::to_string(i));
        d.frames(1);
        engine::LogCapture log;
        // Held for `frames` frames: released on the frame after.
        d.play("+1 hold Space " + std::to_string(c.frames + 1) + "\n");
        // Runs beyond the release, so the idle frames at the end also show that nothing advances
        // once the key is up.
        d.frames(c.frames + 3);
        EXPECT_EQ(ex.count, c.countAfter);
        EXPECT_EQ(image.sprite, c.shownLast);
        // Checks both directions: the message appears when there are sprites and is absent when
        // there are none.
        EXPECT_EQ(log.contains("value1"), c.sprites > 0);
    }
}

// --- free movement ---

TEST(FreeMove, FallsAtASpeedThatDoesNotBuildUpAndStopsOnTheFloor) {
    DecorWorld d;
    engine::Object& floor = d.objects().createObject("Floor");
    // The box is 1 high and centred at -0.5, so its top surface is at y 0.
    floor.transform().setPosition({0.f, -0.5f, 0.f});
    floor.addComponent<engine::BoxCollider>().size = {20.f, 1.f, 20.f};
    engine::Object& walker = d.objects().createObject("Walker");
    walker.transform().setPosition({0.f, 6.f, 0.f});
    walker.addComponent<engine::CharacterController>();
    walker.addComponent<game::Move>();
    d.frames(2);

    // gravity 300 x frame time is this frame's fall speed, not an addition to the last one.
    std::vector<float> drops;
    // Measures the fall frame by frame. A speed that built up would make each drop larger than the
    // one before.
    for (int i = 0; i < 5; ++i) {
        const float y = walker.transform().position().y;
        d.frames(1);
        drops.push_back(y - walker.transform().position().y);
    }
    // One factor of the frame time turns 300 into a speed, the other turns the speed into a
    // distance. For a frame of 1/60 s that is 300 / 3600, about 0.083.
    const float expected = 300.f * static_cast<float>(kFrame * kFrame);
    for (float drop : drops) EXPECT_NEAR(drop, expected, 1e-3f);
    // Plenty of time to cover the remaining height at that constant speed, so the walker has
    // landed and must not sink further.
    d.seconds(4.0);
    // The position is the walker's centre, which rests about 0.9 above the floor's top.
    EXPECT_NEAR(walker.transform().position().y, 0.9f, 0.05f) << "standing on the floor";
}

// --- detail by quality level ---

TEST(QualityDetail, PutsItsObjectsAwayBelowItsLevelAndBringsThemBackWhenTheLevelChanges) {
    DecorWorld d;
    // Set up before the component's first frame, so the low level is already known when the
    // component starts.
    auto& platform =
        d.services().emplace<engine::Platform>(d.world(), engine::PlatformOptions{.headless = true, .qualityLevel = 0});
    engine::Object& beam = d.objects().createObject("Beam");
    engine::Object& spots = d.objects().createObject("Spots");
    // Not in the list, so it has to stay active at every level, including the lowest.
    engine::Object& unlisted = d.objects().createObject("Unlisted");
    auto& detail = d.objects().createObject("Rig").addComponent<game::QualityDetail>();
    // The listed objects show at level 1 and above, so 0 is the one level used here that puts them
    // away.
    detail.minLevel = 1;
    detail.details = {beam.ref(), spots.ref(), engine::ObjectRef()};  // a reference to nothing is passed over
    d.frames(1);
    EXPECT_FALSE(beam.activeSelf()) << "Low: away from the first frame";
    EXPECT_FALSE(spots.activeSelf());
    EXPECT_TRUE(unlisted.activeSelf());
    // Medium, High, back to Medium and to Low, as the graphics setting changes during play.
    const std::pair<int, bool> steps[] = {{1, true}, {2, true}, {1, true}, {0, false}, {2, true}};
    for (const auto& [level, shown] : steps) {
        platform.setQualityLevel(level);
        // A single frame has to be enough for the component to notice the new level.
        d.frames(1);
        EXPECT_EQ(beam.activeSelf(), shown) << "level " << level;
        EXPECT_EQ(spots.activeSelf(), shown) << "level " << level;
    }
    EXPECT_TRUE(unlisted.activeSelf());
}

// --- the cursor ---

TEST(Cursor, HiddenAndLockedWhileTheSceneRunsGivenBackWhenItGoes) {
    DecorWorld d;
    // Kept by reference, as the test reads the cursor's state from the same platform the component
    // changes.
    auto& platform = d.services().emplace<engine::Platform>(d.world(), engine::PlatformOptions{.headless = true});
    engine::Object& holder = d.objects().createObject("Cursor");
    holder.addComponent<game::CursorLockHide>();
    d.frames(2);
    EXPECT_FALSE(platform.cursorVisible());
    EXPECT_TRUE(platform.cursorLocked());
    // Removing the holder stands for the scene going away. The frame after it lets the removal
    // take effect before the cursor is checked.
    d.objects().destroy(holder);
    d.frames(1);
    EXPECT_TRUE(platform.cursorVisible());
    EXPECT_FALSE(platform.cursorLocked());
}

}  // namespace
}  // namespace decor_test
