/*
 * Builds a fighter's animation clips as timed key poses plus timed events. Most poses start from
 * guardPose(), lyingPose() or another shared pose and change only what differs, so an edit to a
 * shared pose spreads through many clips. Limbs are placed either by a target point given to at()
 * or, after free(), by the angles of their bones. Clips that follow one another tend to share
 * their end and start poses. fighterClips() gathers the results and derives the backward walk from
 * the forward one.
 */
#include "tools/clipgen/ClipBook.h"

#include <functional>

namespace clipgen {
namespace {

using B = Bone;
using L = Limb;
using glm::vec3;

// Feet of the stance: left foot leads (orthodox), the body turned side-on.
const vec3 kFootLead{-0.13f, 0.06f, 0.20f};
// Both feet rest at y 0.06. Poses that lift a foot raise y above that, so a change of this height
// has to be carried to the foot targets written out in the clips.
const vec3 kFootRear{0.15f, 0.06f, -0.18f};

// The pose is taken by value, so `change` edits a copy and the base can be used again for other
// keys.
Pose with(Pose p, const std::function<void(Pose&)>& change) {
    change(p);
    return p;
}

Key key(float time, const Pose& pose, Ease ease = Ease::Smooth) { return Key{time, pose, ease}; }
// The overloads differ in the argument an event carries: none, a text or a number. A string
// literal picks the text version and 0.15f the number version.
Event ev(float time, std::string method) { return Event{time, std::move(method), {}}; }
Event ev(float time, std::string method, std::string arg) { return Event{time, std::move(method), std::move(arg)}; }
Event ev(float time, std::string method, float arg) { return Event{time, std::move(method), arg}; }

// Legs that hang free (in the air), knees bent by `knee` degrees.
void freeLegs(Pose& p, float thighL, float kneeL, float thighR, float kneeR) {
    // Both legs are released from their foot targets first, so that the angles below decide where
    // they hang.
    p.free(L::LegL).free(L::LegR);
    p[B::UpperLegL] = {thighL, 0.f, -4.f};
    p[B::LowerLegL] = {kneeL, 0.f, 0.f};
    p[B::FootL] = {25.f, 0.f, 0.f};
    p[B::UpperLegR] = {thighR, 0.f, 4.f};
    p[B::LowerLegR] = {kneeR, 0.f, 0.f};
    p[B::FootR] = {25.f, 0.f, 0.f};
}

// Elbow bends are passed as positive degrees and negated here, while freeLegs() uses knee bends as
// given: an elbow of 25 becomes -25 on the lower arm.
void freeArms(Pose& p, const vec3& upperL, float elbowL, const vec3& upperR, float elbowR) {
    p.free(L::ArmL).free(L::ArmR);
    p[B::UpperArmL] = upperL;
    p[B::LowerArmL] = {-elbowL, 0.f, 0.f};
    p[B::UpperArmR] = upperR;
    p[B::LowerArmR] = {-elbowR, 0.f, 0.f};
}

// On the back, arms out, legs loose: the end of every fall.
Pose lyingPose() {
    // Starts from an empty pose instead of the guard, so no twist or limb target of the stance
    // carries over.
    Pose p;
    p.tilt = {-90.f, 0.f, 0.f};
    p[B::Spine] = {4.f, 0.f, 0.f};
    p[B::Chest] = {2.f, 0.f, 0.f};
    p[B::Neck] = {6.f, 0.f, 0.f};
    p[B::Head] = {4.f, 28.f, 0.f};
    freeArms(p, {-20.f, 0.f, -65.f}, 25.f, {-10.f, 0.f, 75.f}, 15.f);
    freeLegs(p, -12.f, 18.f, -4.f, 8.f);
    // These lines must follow freeLegs(), which sets the thighs' z to -4 and 4 and both feet to 25
    // and would overwrite them.
    p[B::UpperLegL].z = -10.f;
    p[B::UpperLegR].z = 12.f;
    p[B::FootL] = {-10.f, 0.f, 0.f};
    p[B::FootR] = {-15.f, 0.f, 0.f};
    return p;
}

Pose blockPose() {
    // The base for Defend and Block, which both start and end on it and so join without a jump.
    Pose p = guardPose();
    p.drop = 0.12f;
    p[B::Spine] = {12.f, 4.f, 0.f};
    p[B::Chest] = {7.f, 4.f, 0.f};
    p[B::Neck] = {2.f, -14.f, 0.f};
    p[B::Head] = {16.f, -14.f, 0.f};
    // Forearms up in front of the face, elbows down and in.
    p.at(L::ArmL, {-0.06f, 1.52f, 0.26f}, {0.f, -1.f, 0.7f});
    // The third argument steers the elbow; pointing it down and forward keeps the forearms
    // upright.
    p.at(L::ArmR, {0.06f, 1.54f, 0.22f}, {0.f, -1.f, 0.7f});
    return p;
}

// The spine leans further and the hands sink as the body drops: a drop of 0.16 gives a lean of 10
// + 6.4 = 16.4 degrees and hands at 1.44 - 0.16 = 1.28.
Pose crouchPose(float drop) {
    Pose p = guardPose();
    p.drop = drop;
    p[B::Spine] = {10.f + drop * 40.f, 5.f, 0.f};
    p.at(L::ArmL, {-0.04f, 1.44f - drop, 0.38f}).at(L::ArmR, {0.10f, 1.44f - drop, 0.20f});
    return p;
}

// ---------------------------------------------------------------- movement

Clip idle() {
    // The clip loops, so its first and last keys are the same pose; a different last key would
    // show as a jump at each turn.
    const Pose a = guardPose();
    const Pose b = with(a, [](Pose& p) {
        p.drop = 0.10f;
        p[B::Chest].x = 3.f;
        p[B::Head].x = 10.f;
        p.at(L::ArmL, {-0.03f, 1.42f, 0.37f}).at(L::ArmR, {0.10f, 1.44f, 0.17f});
    });
    // The hips ease from 30 to 27 degrees while the hands rise slightly, so the third pose is more
    // than a step back to the first.
    const Pose c = with(a, [](Pose& p) {
        p.drop = 0.085f;
        p[B::Hips].y = 27.f;
        p[B::Chest].x = 6.f;
        p.at(L::ArmL, {-0.01f, 1.45f, 0.35f}).at(L::ArmR, {0.11f, 1.47f, 0.15f});
    });
    return {"Idle", 1.6f, true, {key(0.f, a), key(0.55f, b), key(1.05f, c), key(1.6f, a)}, {}};
}

Clip walk() {
    const Pose g = guardPose();
    // A boxer's shuffle: the lead foot steps, the rear foot follows, guard kept up.
    const Pose step1 = with(g, [](Pose& p) {
        // The lead foot is lifted to 0.16 and moves forward from 0.20 to 0.30, while the planted
        // rear foot slides back from -0.18 to -0.24.
        p.drop = 0.105f;
        p.at(L::LegL, {-0.13f, 0.16f, 0.30f}).at(L::LegR, {0.15f, 0.06f, -0.24f});
        p[B::Chest].y = 6.f;
    });
    const Pose wide = with(g, [](Pose& p) {
        p.drop = 0.07f;
        p.at(L::LegL, {-0.13f, 0.06f, 0.30f}).at(L::LegR, {0.15f, 0.06f, -0.28f});
    });
    const Pose step2 = with(g, [](Pose& p) {
        p.drop = 0.105f;
        // The roles swap: the rear foot lifts to 0.17 and comes forward from -0.28 to -0.06, and
        // the lead foot slides back on the floor.
        p.at(L::LegL, {-0.13f, 0.06f, 0.16f}).at(L::LegR, {0.15f, 0.17f, -0.06f});
        p[B::Chest].y = 10.f;
    });
    // Each step sound comes 0.02 s before the key that has the lifted foot down again, at 0.4 and
    // 0.8. The second stays inside the clip's length, ahead of the loop point.
    return {"Walk", 0.8f, true,
            {key(0.f, g), key(0.2f, step1), key(0.4f, wide), key(0.6f, step2), key(0.8f, g)},
            {ev(0.38f, "PlaySFX", "FootStep"), ev(0.78f, "PlaySFX", "FootStep")}};
}

Clip jumpUp() {
    const Pose g = guardPose();
    // The body sinks before it rises, from a drop of 0.08 to 0.16 within 0.06 s, and the sound
    // starts at the lowest point.
    const Pose load = crouchPose(0.16f);
    const Pose stretch = with(g, [](Pose& p) {
        p.drop = 0.f;
        p[B::Spine] = {-4.f, 5.f, 0.f};
        p[B::Head] = {0.f, -18.f, 0.f};
        freeLegs(p, -6.f, 8.f, 6.f, 14.f);
        // The toes are pointed further than the 25 degrees freeLegs() sets, so these lines have to
        // come after it.
        p[B::FootL].x = 40.f;
        p[B::FootR].x = 45.f;
        p.at(L::ArmL, {-0.15f, 1.62f, 0.30f}).at(L::ArmR, {0.22f, 1.60f, 0.05f});
    });
    // Built from the guard, not from the stretch, so the arms and the spine return to the stance
    // while the legs fold.
    const Pose tuck = with(g, [](Pose& p) {
        p.drop = 0.f;
        freeLegs(p, -55.f, 85.f, -30.f, 70.f);
    });
    return {"JumpUp", 0.35f, false,
            {key(0.f, g), key(0.06f, load), key(0.16f, stretch, Ease::Out), key(0.35f, tuck)},
            {ev(0.06f, "PlaySFX", "Whoosh1")}};
}

// `sway` moves the legs against each other and shifts the hands. With 6 the thighs go from -30 and
// -12 to -24 and -18, the left hand moves out to x -0.50 and the right hand rises to 1.42.
Pose fallPose(float sway) {
    Pose p = guardPose();
    p.drop = 0.f;
    p[B::Spine] = {4.f, 5.f, 0.f};
    freeLegs(p, -30.f + sway, 45.f, -12.f - sway, 30.f);
    p.at(L::ArmL, {-0.32f - 0.03f * sway, 1.40f, 0.28f}).at(L::ArmR, {0.38f, 1.36f + 0.01f * sway, 0.02f});
    return p;
}

Clip fall() {
    // One sway out and back; equal end keys close the loop.
    return {"Fall", 0.6f, true, {key(0.f, fallPose(0.f)), key(0.3f, fallPose(6.f)), key(0.6f, fallPose(0.f))}, {}};
}

Clip land() {
    // The crouch's own hand targets are replaced here by wider and lower ones, and the feet spread
    // a little to take the weight.
    const Pose impact = with(crouchPose(0.24f), [](Pose& p) {
        p.at(L::LegL, {-0.14f, 0.06f, 0.24f}).at(L::LegR, {0.17f, 0.06f, -0.22f});
        p.at(L::ArmL, {-0.12f, 1.22f, 0.38f}).at(L::ArmR, {0.20f, 1.20f, 0.18f});
    });
    // Starts on the pose that opens and closes Fall, sinks within 0.06 s and takes the other 0.24
    // s to rise into the guard.
    return {"Land", 0.3f, false,
            {key(0.f, fallPose(0.f)), key(0.06f, impact, Ease::In), key(0.3f, guardPose(), Ease::Out)}, {}};
}

// ---------------------------------------------------------------- punches

Clip jab() {
    const Pose g = guardPose();
    const Pose hit = with(g, [](Pose& p) {
        p[B::Hips].y = 36.f;
        p[B::Chest] = {6.f, 20.f, 0.f};
        // Neck and head turn back against the torso so that the face stays forward. Added up,
        // hips, spine and chest turn 36 + 5 + 20 = 61 degrees and neck and head -50, leaving 11;
        // the guard leaves 5.
        p[B::Neck].y = -26.f;
        p[B::Head].y = -24.f;
        p.at(L::ArmL, {-0.05f, 1.47f, 0.88f}, {-1.f, -0.4f, 0.f});
        p.at(L::LegL, {-0.13f, 0.06f, 0.25f});
    });
    // The fist gives way by 0.04 after the hit, so the arm stays out without freezing.
    const Pose hold = with(hit, [](Pose& p) { p.at(L::ArmL, {-0.05f, 1.46f, 0.84f}, {-1.f, -0.4f, 0.f}); });
    // Check4Hit shares its time with the hit key and Ready with the clip's end. The times are
    // written separately, so moving a key means moving its event too.
    return {"Punch1", 0.35f, false,
            {key(0.f, g), key(0.11f, hit, Ease::In), key(0.17f, hold), key(0.35f, g, Ease::Out)},
            {ev(0.03f, "PlaySFX", "Whoosh1"), ev(0.11f, "Check4Hit"), ev(0.35f, "Ready")}};
}

Clip cross() {
    const Pose g = guardPose();
    // The hips first turn further away, from 30 to 36, which gives the punch a swing of 40 degrees
    // down to -4.
    const Pose load = with(g, [](Pose& p) {
        p[B::Hips].y = 36.f;
        p[B::Chest].y = 12.f;
        p.drop = 0.10f;
    });
    const Pose hit = with(g, [](Pose& p) {
        p.drop = 0.10f;
        p[B::Hips].y = -4.f;
        p[B::Spine] = {10.f, -4.f, 0.f};
        p[B::Chest] = {6.f, -12.f, 0.f};
        // The torso now turns the other way, by -4 - 4 - 12 = -20 degrees, so neck and head turn
        // back by +14.
        p[B::Neck].y = 8.f;
        p[B::Head].y = 6.f;
        p.at(L::ArmR, {0.f, 1.46f, 0.86f}, {1.f, -0.4f, 0.f});
        p.at(L::ArmL, {-0.14f, 1.47f, 0.20f});
        // The rear foot's target rises from 0.06 to 0.09 to make room for the lifted heel set
        // below.
        p.at(L::LegR, {0.13f, 0.09f, -0.15f});
        p[B::FootR].x = 28.f;  // up on the ball of the rear foot
    });
    const Pose hold = with(hit, [](Pose& p) { p.at(L::ArmR, {0.f, 1.45f, 0.82f}, {1.f, -0.4f, 0.f}); });
    return {"Punch2", 0.42f, false,
            {key(0.f, g), key(0.06f, load), key(0.15f, hit, Ease::In), key(0.23f, hold), key(0.42f, g, Ease::Out)},
            {ev(0.05f, "PlaySFX", "Whoosh2"), ev(0.15f, "Check4Hit"), ev(0.42f, "Ready")}};
}

Clip hook() {
    const Pose g = guardPose();
    // The widest wind-up of the three punches: the hips go to 44 and then to -14 at the hit, a
    // turn of 58 degrees.
    const Pose load = with(g, [](Pose& p) {
        p.drop = 0.13f;
        p[B::Hips].y = 44.f;
        p[B::Chest] = {8.f, 20.f, 0.f};
        p.at(L::ArmL, {-0.30f, 1.40f, 0.30f}, {-1.f, 0.1f, -0.3f});
    });
    const Pose hit = with(g, [](Pose& p) {
        p.drop = 0.11f;
        p[B::Hips].y = -14.f;
        p[B::Spine] = {8.f, -8.f, 0.f};
        p[B::Chest] = {6.f, -14.f, -4.f};
        p[B::Neck].y = 10.f;
        p[B::Head].y = 8.f;
        // Elbow up and out: the fist travels across in a flat arc.
        p.at(L::ArmL, {0.06f, 1.46f, 0.58f}, {-1.f, 0.35f, -0.1f});
        p.at(L::ArmR, {0.14f, 1.47f, 0.18f});
        p.at(L::LegL, {-0.13f, 0.08f, 0.21f});
        p[B::FootL].y = -25.f;  // the lead foot pivots with the hips
    });
    // The fist carries on across the body, from x -0.30 in the wind-up through 0.06 at the hit to
    // 0.18, while the hips turn on with it.
    const Pose through = with(hit, [](Pose& p) {
        p[B::Hips].y = -22.f;
        p[B::Chest].y = -22.f;
        p.at(L::ArmL, {0.18f, 1.44f, 0.48f}, {-1.f, 0.35f, -0.1f});
    });
    return {"Punch3", 0.55f, false,
            {key(0.f, g), key(0.1f, load), key(0.22f, hit, Ease::In), key(0.31f, through), key(0.55f, g, Ease::Out)},
            {ev(0.1f, "PlaySFX", "Whoosh3"), ev(0.22f, "Check4Hit"), ev(0.55f, "Ready")}};
}

// ---------------------------------------------------------------- kicks

Clip frontKick() {
    const Pose g = guardPose();
    const Pose chamber = with(g, [](Pose& p) {
        p.drop = 0.06f;
        p[B::Hips].y = 14.f;
        p[B::Spine].x = -6.f;
        // The guard holds this foot at a floor target; without free() the thigh and shin angles
        // below would not place the leg.
        p.free(L::LegL);
        p[B::UpperLegL] = {-88.f, 0.f, -4.f};
        p[B::LowerLegL] = {100.f, 0.f, 0.f};
        p[B::FootL] = {20.f, 0.f, 0.f};
        p.at(L::LegR, {0.13f, 0.06f, -0.20f});
    });
    // Built from the chamber, so the leg is already free. The thigh moves only 4 degrees while the
    // knee opens from 100 to 4, which makes the kick a snap from the knee.
    const Pose hit = with(chamber, [](Pose& p) {
        p[B::Spine].x = -16.f;
        p[B::Chest].x = -4.f;
        p[B::UpperLegL] = {-84.f, 0.f, -3.f};
        p[B::LowerLegL] = {4.f, 0.f, 0.f};
        p[B::FootL] = {-18.f, 0.f, 0.f};  // heel first
    });
    // The chamber returns at 0.32, so the leg folds back the way it came before the foot goes down
    // to the guard.
    return {"Kick1", 0.5f, false,
            {key(0.f, g), key(0.1f, chamber), key(0.22f, hit, Ease::In), key(0.32f, chamber), key(0.5f, g, Ease::Out)},
            {ev(0.1f, "PlaySFX", "Whoosh2"), ev(0.22f, "Check4Hit"), ev(0.5f, "Ready")}};
}

Pose roundhouseChamber() {
    Pose p = guardPose();
    p.drop = 0.05f;
    // Hips and chest turn -44 degrees together, and neck and head add 40 back to keep the eyes
    // forward.
    p[B::Hips].y = -40.f;
    p[B::Spine] = {0.f, 0.f, 12.f};
    p[B::Chest].y = -4.f;
    p[B::Neck].y = 20.f;
    p[B::Head].y = 20.f;
    // Only the kicking leg is freed; the left foot keeps the guard's target and carries the body.
    p.free(L::LegR);
    p[B::UpperLegR] = {-45.f, 0.f, 55.f};
    p[B::LowerLegR] = {110.f, 0.f, 0.f};
    p[B::FootR] = {35.f, 0.f, 0.f};
    return p;
}

Clip roundhouse() {
    const Pose g = guardPose();
    const Pose chamber = roundhouseChamber();
    // The hips double their turn to -80, the thigh rises sideways from 55 to 84 and the knee opens
    // from 110 to 8. Neck and head now turn back by 76 degrees in all.
    const Pose hit = with(chamber, [](Pose& p) {
        p[B::Hips].y = -80.f;
        p[B::Spine] = {-4.f, 0.f, 24.f};
        p[B::Neck].y = 40.f;
        p[B::Head] = {0.f, 36.f, -12.f};
        p[B::UpperLegR] = {-12.f, 0.f, 84.f};
        p[B::LowerLegR] = {8.f, 0.f, 0.f};
        p[B::FootR] = {40.f, 0.f, 0.f};
        p.at(L::ArmR, {0.34f, 1.05f, -0.18f});
        p[B::FootL].y = -50.f;  // the standing foot turns over
    });
    // The same plan as the front kick with longer times: chamber, hit, chamber again, guard.
    return {"Kick2", 0.65f, false,
            {key(0.f, g), key(0.13f, chamber), key(0.3f, hit, Ease::In), key(0.43f, chamber), key(0.65f, g, Ease::Out)},
            {ev(0.13f, "PlaySFX", "Whoosh3"), ev(0.3f, "Check4Hit"), ev(0.65f, "Ready")}};
}

Clip jumpKick() {
    // The falling pose already has both legs free, so the kick can set thigh and shin angles
    // without calling free().
    const Pose start = fallPose(0.f);
    const Pose kick = with(start, [](Pose& p) {
        p.tilt = {0.f, 0.f, 12.f};
        p[B::Hips].y = -80.f;
        p[B::Spine] = {-6.f, 0.f, 22.f};
        p[B::Neck].y = 40.f;
        p[B::Head] = {0.f, 38.f, -14.f};
        p[B::UpperLegR] = {-6.f, 0.f, 86.f};
        p[B::LowerLegR] = {4.f, 0.f, 0.f};
        p[B::FootR] = {-12.f, 0.f, 0.f};
        // The other leg is tucked tightly under the body, with the knee bent by 125 degrees.
        p[B::UpperLegL] = {-95.f, 0.f, -10.f};
        p[B::LowerLegL] = {125.f, 0.f, 0.f};
        p.at(L::ArmL, {-0.20f, 1.50f, 0.24f}).at(L::ArmR, {0.40f, 1.25f, -0.22f});
    });
    const Pose hold = with(kick, [](Pose& p) {
        p[B::UpperLegR].z = 80.f;
        p[B::LowerLegR].x = 10.f;
    });
    // The clip ends in the held kick and has neither a guard key nor a Ready event, unlike the
    // standing kicks.
    return {"JumpKick", 0.5f, false,
            {key(0.f, start), key(0.16f, kick, Ease::In), key(0.5f, hold)},
            {ev(0.05f, "PlaySFX", "Whoosh2"), ev(0.16f, "Check4Hit")}};
}

// ---------------------------------------------------------------- attacks on the ground

Clip groundPunch() {
    const Pose g = guardPose();
    // The stance widens to feet at 0.36 and -0.36, from 0.20 and -0.18, to stay balanced while the
    // body sinks.
    const Pose raise = with(g, [](Pose& p) {
        p.drop = 0.30f;
        p[B::Hips].y = 10.f;
        p[B::Spine] = {22.f, 0.f, 0.f};
        p[B::Chest].y = 0.f;
        p[B::Head].y = -8.f;
        p.at(L::LegL, {-0.13f, 0.06f, 0.36f}).at(L::LegR, {0.15f, 0.06f, -0.36f});
        p.at(L::ArmR, {0.22f, 1.55f, -0.02f}, {1.f, 1.f, -0.4f});
        p.at(L::ArmL, {-0.16f, 1.15f, 0.38f});
    });
    // Starts from the raised pose, so the lead foot stays where it stepped. The body sinks from
    // 0.30 to 0.50 and the fist comes down from 1.55 to 0.32.
    const Pose hit = with(raise, [](Pose& p) {
        p.drop = 0.50f;
        p[B::Spine] = {42.f, 0.f, 0.f};
        p[B::Chest] = {16.f, 0.f, 0.f};
        p[B::Head].x = -12.f;
        p.at(L::LegR, {0.15f, 0.06f, -0.46f});  // rear knee down on the floor
        p.at(L::ArmR, {0.02f, 0.32f, 0.78f}, {1.f, 0.f, -0.5f});
        p.at(L::ArmL, {-0.22f, 0.75f, 0.35f});
    });
    // The hit pose is keyed twice, at 0.3 and 0.42, so the fist rests at the floor for 0.12 s
    // before the rise. The camera event shares the moment of the hit.
    return {"GroundPunch", 0.6f, false,
            {key(0.f, g), key(0.16f, raise), key(0.3f, hit, Ease::In), key(0.42f, hit), key(0.6f, g, Ease::Out)},
            {ev(0.16f, "PlaySFX", "Whoosh3"), ev(0.3f, "Check4Hit"), ev(0.3f, "CamShake", 0.15f), ev(0.6f, "Ready")}};
}

Clip groundKick() {
    const Pose g = guardPose();
    const Pose knee = with(g, [](Pose& p) {
        p.drop = 0.05f;
        p[B::Hips].y = 5.f;
        p[B::Spine].x = -4.f;
        // The right leg is lifted by angles, so it has to let go of its floor target first.
        p.free(L::LegR);
        p[B::UpperLegR] = {-100.f, 0.f, 2.f};
        p[B::LowerLegR] = {100.f, 0.f, 0.f};
        p[B::FootR] = {5.f, 0.f, 0.f};
        p.at(L::LegL, {-0.12f, 0.06f, 0.10f});
        p.at(L::ArmR, {0.26f, 1.30f, 0.02f});
    });
    const Pose stomp = with(knee, [](Pose& p) {
        p.drop = 0.14f;
        p[B::Spine].x = 14.f;
        p[B::Head].x = 0.f;
        // Giving the leg a target again ends the free state taken over from the knee pose. The
        // foot stops at y 0.14, above the 0.06 of a standing foot.
        p.at(L::LegR, {0.04f, 0.14f, 0.56f});
        p[B::FootR] = {10.f, 0.f, 0.f};
    });
    // The stomp is held from 0.32 to 0.44 by keying the same pose twice.
    return {"GroundKick", 0.6f, false,
            {key(0.f, g), key(0.18f, knee), key(0.32f, stomp, Ease::In), key(0.44f, stomp), key(0.6f, g, Ease::Out)},
            {ev(0.18f, "PlaySFX", "Whoosh1"), ev(0.32f, "Check4Hit"), ev(0.32f, "CamShake", 0.12f),
             ev(0.6f, "Ready")}};
}

// ---------------------------------------------------------------- reactions

Clip hitHead() {
    const Pose g = guardPose();
    // Spine, chest, neck and head all bend backwards while the hands fall apart, so the guard
    // opens for a moment.
    const Pose snap = with(g, [](Pose& p) {
        p.drop = 0.10f;
        p.tilt = {-4.f, 0.f, 0.f};
        p[B::Spine] = {-6.f, 5.f, 0.f};
        p[B::Chest] = {-12.f, 14.f, 0.f};
        p[B::Neck] = {-14.f, -20.f, 6.f};
        p[B::Head] = {-24.f, -30.f, 8.f};
        p.at(L::ArmL, {-0.28f, 1.34f, 0.22f}).at(L::ArmR, {0.32f, 1.30f, -0.02f});
    });
    // The blow throws the head back in 0.07 s and the recovery takes 0.33 s; Ready comes only when
    // the guard is back.
    return {"Hit1", 0.4f, false, {key(0.f, g), key(0.07f, snap, Ease::Out), key(0.4f, g)}, {ev(0.4f, "Ready")}};
}

Clip hitBody() {
    const Pose g = guardPose();
    // The opposite of the head hit: the spine folds forward to 26 degrees and both hands drop
    // towards the belly.
    const Pose fold = with(g, [](Pose& p) {
        p.drop = 0.17f;
        p[B::Hips].y = 20.f;
        p[B::Spine] = {26.f, 5.f, 0.f};
        p[B::Chest] = {12.f, 8.f, 0.f};
        p[B::Head] = {14.f, -12.f, 0.f};
        p.at(L::ArmL, {-0.06f, 1.14f, 0.32f}).at(L::ArmR, {0.10f, 1.10f, 0.26f});
    });
    return {"Hit2", 0.4f, false, {key(0.f, g), key(0.08f, fold, Ease::Out), key(0.4f, g)}, {ev(0.4f, "Ready")}};
}

// `tilt` leans the whole body and `flail` moves the limbs in opposite directions. With 10 the
// upper arms go from -150 and -140 to -140 and -150, and the thighs from -40 and -20 to -50 and
// -10.
Pose thrownBack(float tilt, float flail) {
    Pose p = guardPose();
    p.drop = 0.f;
    p.tilt = {tilt, 0.f, 0.f};
    p[B::Hips].y = 10.f;
    p[B::Spine] = {-16.f, 0.f, 0.f};
    p[B::Chest] = {-10.f, 0.f, 0.f};
    p[B::Neck] = {-10.f, 0.f, 0.f};
    p[B::Head] = {-16.f, 0.f, 0.f};
    freeArms(p, {-150.f + flail, 0.f, -40.f}, 30.f, {-140.f - flail, 0.f, 45.f}, 40.f);
    freeLegs(p, -40.f - flail, 55.f, -20.f + flail, 40.f);
    return p;
}

Clip knockDownUp() {
    // The lean grows from -22 to -38 degrees and the clip stops there, still in the air, without
    // Ready.
    return {"KnockDown_Up", 0.45f, false,
            {key(0.f, guardPose()), key(0.12f, thrownBack(-22.f, 0.f), Ease::Out), key(0.45f, thrownBack(-38.f, 10.f))},
            {ev(0.02f, "PlaySFX", "Whoosh3")}};
}

Clip knockDownFall() {
    // Loops, so it can last as long as the drop does: the lean swings from -50 to -60 and back to
    // the identical first pose.
    return {"KnockDown_Down", 0.5f, true,
            {key(0.f, thrownBack(-50.f, 10.f)), key(0.25f, thrownBack(-60.f, -8.f)), key(0.5f, thrownBack(-50.f, 10.f))},
            {}};
}

Clip knockDownEnd() {
    const Pose lie = lyingPose();
    // The tilt goes to -93, just past the flat -90, so the body presses into the floor before it
    // bounces.
    const Pose slam = with(lie, [](Pose& p) {
        p.tilt.x = -93.f;
        p[B::Neck].x = 14.f;
        p[B::Head].x = 12.f;
    });
    const Pose bounce = with(lie, [](Pose& p) {
        // The back lifts to -82 while the knees draw up; only x is changed, so the legs keep their
        // spread from the lying pose.
        p.tilt.x = -82.f;
        p[B::Spine].x = 12.f;
        p[B::UpperLegL].x = -35.f;
        p[B::LowerLegL].x = 50.f;
        p[B::UpperLegR].x = -25.f;
        p[B::LowerLegR].x = 35.f;
    });
    // After slam and bounce the lying pose is keyed at 0.34 and again at 0.6, which keeps the body
    // still at the end.
    return {"KnockDown_End", 0.6f, false,
            {key(0.f, thrownBack(-60.f, 0.f)), key(0.08f, slam, Ease::In), key(0.2f, bounce, Ease::Out),
             key(0.34f, lie, Ease::In), key(0.6f, lie)},
            {}};
}

Clip groundHit() {
    const Pose lie = lyingPose();
    // Begins and ends lying, so it can play on a fallen fighter without moving him. Both arms and
    // legs are already free there, and setting angles is enough.
    const Pose curl = with(lie, [](Pose& p) {
        p[B::Spine].x = 26.f;
        p[B::Chest].x = 10.f;
        p[B::Head].x = 20.f;
        p[B::UpperLegL].x = -45.f;
        p[B::LowerLegL].x = 70.f;
        p[B::UpperLegR].x = -38.f;
        p[B::LowerLegR].x = 60.f;
        p[B::UpperArmL] = {-60.f, 0.f, -20.f};
        p[B::UpperArmR] = {-55.f, 0.f, 20.f};
    });
    return {"GroundHit", 0.5f, false, {key(0.f, lie), key(0.08f, curl, Ease::Out), key(0.5f, lie)}, {}};
}

Clip standUp() {
    const Pose lie = lyingPose();
    // The tilt stays at -90; the sitting up comes from the bend of spine and chest, 50 + 18
    // degrees.
    const Pose sit = with(lie, [](Pose& p) {
        p[B::Spine].x = 50.f;
        p[B::Chest].x = 18.f;
        p[B::Head] = {10.f, 0.f, 0.f};
        p[B::UpperLegL] = {-70.f, 0.f, -8.f};
        p[B::LowerLegL] = {115.f, 0.f, 0.f};
        p[B::UpperLegR] = {-40.f, 0.f, 10.f};
        p[B::LowerLegR] = {70.f, 0.f, 0.f};
        p[B::UpperArmL] = {-5.f, 0.f, -32.f};
        p[B::UpperArmR] = {-2.f, 0.f, 32.f};
    });
    // Here the pose changes from a lying base to a guard base, which puts the feet back on floor
    // targets. The spine's 30 replaces the 26.8 that a drop of 0.42 gives.
    const Pose kneel = with(crouchPose(0.42f), [](Pose& p) {
        p.tilt = {-10.f, 0.f, 0.f};
        p[B::Spine].x = 30.f;
        p.at(L::LegL, {-0.13f, 0.06f, 0.28f}).at(L::LegR, {0.15f, 0.06f, -0.30f});
    });
    return {"StandUp", 0.9f, false,
            {key(0.f, lie), key(0.3f, sit), key(0.58f, kneel), key(0.9f, guardPose(), Ease::Out)}, {}};
}

Clip defend() {
    const Pose a = blockPose();
    // A slight breath, from a drop of 0.12 to 0.135, keeps the held block from looking frozen in
    // the loop.
    const Pose b = with(a, [](Pose& p) {
        p.drop = 0.135f;
        p[B::Chest].x = 9.f;
    });
    return {"Defend", 1.f, true, {key(0.f, a), key(0.5f, b), key(1.f, a)}, {}};
}

Clip block() {
    const Pose a = blockPose();
    // Both hands are pushed 0.08 towards the face, from z 0.26 and 0.22 to 0.18 and 0.14, and the
    // chest tips back from 7 to -6.
    const Pose recoil = with(a, [](Pose& p) {
        p.drop = 0.16f;
        p[B::Spine].x = 4.f;
        p[B::Chest].x = -6.f;
        p.at(L::ArmL, {-0.06f, 1.50f, 0.18f}, {0.f, -1.f, 0.7f});
        p.at(L::ArmR, {0.06f, 1.52f, 0.14f}, {0.f, -1.f, 0.7f});
    });
    return {"Block", 0.35f, false, {key(0.f, a), key(0.06f, recoil, Ease::Out), key(0.35f, a)}, {ev(0.35f, "Ready")}};
}

Clip death() {
    const Pose g = guardPose();
    const Pose reel = with(g, [](Pose& p) {
        p.tilt = {-6.f, 0.f, 0.f};
        p[B::Chest] = {-12.f, 10.f, 0.f};
        p[B::Head] = {-22.f, -10.f, 0.f};
        p.at(L::ArmL, {-0.30f, 1.20f, 0.20f}).at(L::ArmR, {0.34f, 1.15f, 0.f});
    });
    const Pose buckle = with(g, [](Pose& p) {
        p.drop = 0.36f;
        p[B::Spine] = {24.f, 0.f, 0.f};
        p[B::Head] = {26.f, 0.f, 0.f};
        // The arms lose their guard targets and hang at the sides as the knees give way.
        freeArms(p, {-10.f, 0.f, -12.f}, 15.f, {-5.f, 0.f, 14.f}, 12.f);
    });
    const Pose lie = lyingPose();
    // As in KnockDown_End the body goes to -93 first, but this bounce is smaller: -85 against -82.
    const Pose slam = with(lie, [](Pose& p) { p.tilt.x = -93.f; });
    const Pose bounce = with(lie, [](Pose& p) { p.tilt.x = -85.f; });
    // The knock-out falls at once: a short reel, the knees go, and down, so that the fall
    // itself plays inside the knock-out's slow motion.
    return {"Death", 1.0f, false,
            {key(0.f, g), key(0.1f, reel, Ease::Out), key(0.28f, buckle), key(0.58f, slam, Ease::In),
             key(0.72f, bounce, Ease::Out), key(1.0f, lie)},
            {ev(0.58f, "PlaySFX", "Drop"), ev(0.58f, "CamShake", 0.15f)}};
}

// ---------------------------------------------------------------- items and weapons

Clip pickup() {
    const Pose g = guardPose();
    // The right hand reaches down to y 0.24 while the feet spread and the spine bends 40 degrees.
    const Pose reach = with(g, [](Pose& p) {
        p.drop = 0.38f;
        p[B::Hips].y = 10.f;
        p[B::Spine] = {40.f, 0.f, 0.f};
        p[B::Chest] = {10.f, 0.f, 0.f};
        p[B::Head] = {-12.f, -8.f, 0.f};
        p.at(L::LegL, {-0.14f, 0.06f, 0.30f}).at(L::LegR, {0.16f, 0.06f, -0.22f});
        p.at(L::ArmR, {0.10f, 0.24f, 0.50f}, {1.f, 0.f, -0.3f});
        p.at(L::ArmL, {-0.14f, 0.62f, 0.30f});
    });
    // The reach is held from 0.2 to 0.28, and Ready is the only event.
    return {"Pickup", 0.5f, false, {key(0.f, g), key(0.2f, reach), key(0.28f, reach), key(0.5f, g, Ease::Out)},
            {ev(0.5f, "Ready")}};
}

Clip useWeapon() {
    const Pose g = guardPose();
    // The hand goes up to 1.88 and behind the body, with the hips turned away to 42, to load the
    // downward swing.
    const Pose windUp = with(g, [](Pose& p) {
        p[B::Hips].y = 42.f;
        p[B::Spine] = {-8.f, 6.f, 0.f};
        p[B::Chest].y = 16.f;
        p.at(L::ArmR, {0.20f, 1.88f, -0.14f}, {1.f, 0.3f, -1.f});
    });
    const Pose smash = with(g, [](Pose& p) {
        p.drop = 0.14f;
        p[B::Hips].y = -6.f;
        p[B::Spine] = {20.f, -4.f, 0.f};
        p[B::Chest].y = -14.f;
        p[B::Head].y = 4.f;
        p.at(L::ArmR, {0.f, 1.15f, 0.76f}, {0.5f, -1.f, 0.f});
        p.at(L::ArmL, {-0.16f, 1.40f, 0.18f});
    });
    // The hand sinks on from 1.15 to 0.95 after the hit, so the blow does not stop dead at the
    // target.
    const Pose through = with(smash, [](Pose& p) { p.at(L::ArmR, {0.f, 0.95f, 0.62f}, {0.5f, -1.f, 0.f}); });
    return {"UseWeapon", 0.6f, false,
            {key(0.f, g), key(0.18f, windUp), key(0.3f, smash, Ease::In), key(0.4f, through), key(0.6f, g, Ease::Out)},
            {ev(0.2f, "PlaySFX", "Whoosh3"), ev(0.3f, "Check4Hit"), ev(0.6f, "Ready")}};
}

// Both throwing clips share these poses and times; the caller chooses the clip's name, the
// projectile named in the spawn event and whether a throwing sound is added.
Clip throwing(std::string name, std::string projectile, bool withSound) {
    const Pose g = guardPose();
    const Pose windUp = with(g, [](Pose& p) {
        p[B::Hips].y = 46.f;
        p[B::Spine] = {-6.f, 6.f, 0.f};
        p[B::Chest].y = 18.f;
        p.at(L::ArmR, {0.32f, 1.62f, -0.36f}, {1.f, -0.2f, -0.6f});
        p.at(L::ArmL, {-0.10f, 1.45f, 0.50f});
    });
    // The hand travels from z -0.36 to 0.80 in 0.12 s, and the projectile is spawned at the time
    // of this key.
    const Pose release = with(g, [](Pose& p) {
        p.drop = 0.10f;
        p[B::Hips].y = -10.f;
        p[B::Spine] = {12.f, -4.f, 0.f};
        p[B::Chest].y = -12.f;
        p.at(L::ArmR, {0.04f, 1.46f, 0.80f}, {1.f, -0.5f, 0.f});
        p.at(L::ArmL, {-0.18f, 1.30f, 0.10f});
    });
    const Pose through = with(release, [](Pose& p) { p.at(L::ArmR, {0.f, 1.18f, 0.66f}, {1.f, -0.5f, 0.f}); });
    Clip clip{std::move(name), 0.6f, false,
              {key(0.f, g), key(0.16f, windUp), key(0.28f, release, Ease::In), key(0.4f, through),
               key(0.6f, g, Ease::Out)},
              {ev(0.28f, "SpawnProjectile", std::move(projectile)), ev(0.6f, "Ready")}};
    // The sound starts 0.04 s before the release, during the forward swing.
    if (withSound) clip.events.push_back(ev(0.24f, "PlaySFX", "knifeThrow"));
    return clip;
}

Clip fireGun() {
    const Pose g = guardPose();
    const Pose aim = with(g, [](Pose& p) {
        p[B::Hips].y = 35.f;
        p[B::Chest].y = 10.f;
        p[B::Neck].y = -22.f;
        p[B::Head].y = -20.f;
        p.at(L::ArmR, {-0.04f, 1.44f, 0.78f}, {1.f, -1.f, 0.f});
        p.at(L::ArmL, {-0.06f, 1.40f, 0.56f});
    });
    // Built from the aim, so only the kick differs: the gun hand jumps from 1.44 to 1.56 and back
    // from 0.78 to 0.70.
    const Pose recoil = with(aim, [](Pose& p) {
        p[B::Chest].x = -4.f;
        p[B::Head].x = 2.f;
        p.at(L::ArmR, {-0.04f, 1.56f, 0.70f}, {1.f, -1.f, 0.f});
    });
    // The bullet is spawned at 0.24, between the aim at 0.2 and the peak of the recoil at 0.26.
    // Returning to the aim at 0.4 shows the gun settling before it is lowered.
    return {"FireGun", 0.7f, false,
            {key(0.f, g), key(0.2f, aim), key(0.26f, recoil, Ease::Out), key(0.4f, aim), key(0.7f, g, Ease::Out)},
            {ev(0.24f, "SpawnProjectile", "Bullet"), ev(0.7f, "Ready")}};
}

}  // namespace

Pose guardPose() {
    // The stance that most clips leave and return to, so changing it moves their ends as well.
    // Hips, spine and chest turn 30 + 5 + 8 = 43 degrees, and neck and head turn 38 back.
    Pose g;
    g.drop = 0.08f;
    g[B::Hips] = {0.f, 30.f, 0.f};
    g[B::Spine] = {6.f, 5.f, 0.f};
    g[B::Chest] = {5.f, 8.f, 0.f};
    g[B::Neck] = {-4.f, -20.f, 0.f};
    g[B::Head] = {8.f, -18.f, 0.f};
    g.at(L::ArmL, {-0.02f, 1.44f, 0.36f}).at(L::ArmR, {0.10f, 1.46f, 0.16f});
    g.at(L::LegL, kFootLead).at(L::LegR, kFootRear);
    return g;
}

std::vector<Clip> fighterClips() {
    std::vector<Clip> clips{idle(),        walk(),        jumpUp(),      fall(),        land(),
                            jab(),         cross(),       hook(),        frontKick(),   roundhouse(),
                            jumpKick(),    groundPunch(), groundKick(),  hitHead(),     hitBody(),
                            knockDownUp(), knockDownFall(), knockDownEnd(), groundHit(), standUp(),
                            defend(),      block(),       death(),       pickup(),      useWeapon(),
                            throwing("ThrowWeapon", "Knife", true),
                            throwing("EnemyThrowWeapon", "EnemyKnife", false), fireGun()};
    // Index 1 must stay the walk: a clip inserted before it would be the one reversed. The
    // backward walk is appended after the 28 listed clips.
    clips.push_back(reversed(clips[1], "WalkBack"));
    return clips;
}

}  // namespace clipgen
