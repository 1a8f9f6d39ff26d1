/*
 * Builds the state machines of the player's and the opponents' fighters as JSON, from small
 * helpers for parameters, conditions, transitions and states. player and enemy each declare their
 * parameters, list their own states, add the shared ones, then list the any-state transitions,
 * where order is priority. States refer to each other, to parameters and to clips by plain strings
 * that are not checked here, so a rename has to be made everywhere at once. kAttacks feeds the
 * parameters, states and any-state transitions of both controllers, so one new entry there adds an
 * attack to both.
 */
#include "tools/clipgen/ControllerBook.h"

#include <utility>

namespace clipgen {
namespace {

using Json = nlohmann::ordered_json;

// The attacks of the fighters' attack tables, by trigger and state (and clip) name.
const std::vector<std::pair<std::string, std::string>> kAttacks{
    {"Punch1", "Punch1"},           {"Punch2", "Punch2"},   {"Punch3", "Punch3"},
    {"Kick1", "Kick1"},             {"Kick2", "Kick2"},     {"GroundPunch", "GroundPunch"},
    {"GroundKick", "GroundKick"},   {"UseWeapon", "UseWeapon"}};

Json trigger(const std::string& name) { return {{"name", name}, {"type", "trigger"}}; }
// The default is written only when true; a bool without the field is meant to start false.
Json boolean(const std::string& name, bool value = false) {
    Json j{{"name", name}, {"type", "bool"}};
    if (value) j["default"] = true;
    return j;
}
Json number(const std::string& name) { return {{"name", name}, {"type", "float"}}; }

// Has no "op", unlike the conditions on bools and floats. Used here for triggers.
Json isSet(const std::string& name) { return {{"parameter", name}}; }
Json isTrue(const std::string& name) { return {{"parameter", name}, {"op", "true"}}; }
Json isFalse(const std::string& name) { return {{"parameter", name}, {"op", "false"}}; }
Json greater(const std::string& name, float v) { return {{"parameter", name}, {"op", "greater"}, {"value", v}}; }
Json less(const std::string& name, float v) { return {{"parameter", name}, {"op", "less"}, {"value", v}}; }

// Leaves as soon as the conditions hold, without waiting for the clip. The conditions field is
// left out when there are none.
Json to(const std::string& state, float blend, Json conditions = Json::array()) {
    Json t{{"to", state}, {"blend", blend}};
    if (!conditions.empty()) t["conditions"] = std::move(conditions);
    return t;
}
// Like to, but tied to a point in the clip: an exitTime of 1 is its end, 0.6 is 60 percent of the
// way through.
Json after(const std::string& state, float exitTime, float blend, Json conditions = Json::array()) {
    Json t = to(state, blend, std::move(conditions));
    t["exitTime"] = exitTime;
    return t;
}
// Lets an any-state transition enter the state that is already playing, so a second Hit1 during
// Hit1 restarts the reaction.
Json reenter(Json t) {
    t["canReenter"] = true;
    return t;
}

// Filled by position in the calls below, so the order of the fields matters: name, clip, loop,
// transitions, notifyOnExit.
struct StateDesc {
    std::string name, clip;
    bool loop = false;
    Json transitions = Json::array();
    bool notifyOnExit = false;
};

// Writes the optional fields only when they differ from the defaults, which keeps plain states to
// a name and a clip.
Json state(const StateDesc& s) {
    Json j{{"name", s.name}, {"clip", s.clip}};
    if (s.loop) j["loop"] = true;
    if (s.notifyOnExit)
        j["behaviours"] = Json::array({{{"type", "StateMachineFunctions"}, {"NotifyAnimatorOnFinish", true}}});
    if (!s.transitions.empty()) j["transitions"] = s.transitions;
    return j;
}

// States both controllers share: reactions, the knockdown and the attacks, each attack and
// reaction returning to Idle when its clip ends.
void sharedStates(Json& states) {
    // The second name serves as both state and clip, so a clip of that name has to exist for each
    // attack.
    for (const auto& [trig, clip] : kAttacks)
        states.push_back(state({clip, clip, false, Json::array({after("Idle", 1.f, 0.12f)})}));
    states.push_back(state({"Hit1", "Hit1", false, Json::array({after("Idle", 1.f, 0.12f)})}));
    states.push_back(state({"Hit2", "Hit2", false, Json::array({after("Idle", 1.f, 0.12f)})}));
    // The knockdown is driven by its triggers alone: each part holds until the next one.
    states.push_back(state({"KnockDownUp", "KnockDown_Up"}));
    // The fall loops because its length is open: it lasts until KnockDown_End is set. The parts
    // before and after it play once.
    states.push_back(state({"KnockDownFall", "KnockDown_Down", true}));
    states.push_back(state({"KnockDownEnd", "KnockDown_End"}));
    states.push_back(state({"StandUp", "StandUp", false, Json::array({after("Idle", 1.f, 0.15f)})}));
    states.push_back(state({"Death", "Death"}));
}

// Any-state transitions by trigger, in priority order; `alive` is the condition that keeps a
// dead fighter in its death pose.
void sharedAnyState(Json& any, const Json& alive) {
    auto by = [&](const std::string& trig, const std::string& target, float blend) {
        any.push_back(reenter(to(target, blend, Json::array({isSet(trig), alive}))));
    };
    by("KnockDown_Up", "KnockDownUp", 0.06f);
    by("KnockDown_Down", "KnockDownFall", 0.15f);
    by("KnockDown_End", "KnockDownEnd", 0.05f);
    by("StandUp", "StandUp", 0.1f);
    by("Hit1", "Hit1", 0.05f);
    by("Hit2", "Hit2", 0.05f);
    // Attacks come after the knockdown and the hits, so a blow taken in the same update as an
    // attack trigger wins over it.
    for (const auto& [trig, target] : kAttacks) by(trig, target, 0.06f);
}

// Death is a held bool here and also serves as the alive condition, so a single parameter both
// starts the death pose and blocks the other any-state transitions.
ControllerFile player() {
    Json params = Json::array();
    for (const char* t : {"JumpUp", "JumpKick", "Pickup", "ThrowWeapon", "Hit1", "Hit2", "KnockDown_Up",
                          "KnockDown_Down", "KnockDown_End", "StandUp"})
        params.push_back(trigger(t));
    for (const auto& [trig, clip] : kAttacks) params.push_back(trigger(trig));
    // Starts true, so a fighter that begins in Fall or gets there early can land before the game
    // first sets it.
    params.push_back(boolean("isGrounded", true));
    for (const char* b : {"Falling", "JumpInProgress", "JumpKickActive", "Defend", "Death"}) params.push_back(boolean(b));
    params.push_back(number("MovementSpeed"));

    const Json alive = isFalse("Death");
    Json states = Json::array();
    // Idle and Walk share the 0.15 threshold on MovementSpeed: a speed of 2 leads to Walk, and
    // dropping to 0 leads back. Defend is listed first, so holding it wins over starting to walk.
    states.push_back(state({"Idle", "Idle", true,
                            Json::array({to("Defend", 0.08f, Json::array({isTrue("Defend")})),
                                         to("Walk", 0.15f, Json::array({greater("MovementSpeed", 0.15f)})),
                                         to("Fall", 0.2f, Json::array({isTrue("Falling")}))})}));
    states.push_back(state({"Walk", "Walk", true,
                            Json::array({to("Defend", 0.08f, Json::array({isTrue("Defend")})),
                                         to("Idle", 0.15f, Json::array({less("MovementSpeed", 0.15f)})),
                                         to("Fall", 0.2f, Json::array({isTrue("Falling")}))})}));
    // Holds for as long as the bool does. Walking on after a block goes through Idle.
    states.push_back(state({"Defend", "Defend", true, Json::array({to("Idle", 0.12f, Json::array({isFalse("Defend")}))})}));
    // The landing is accepted only after 30 percent of the clip, so the take-off stays visible
    // even if JumpInProgress is cleared early. If the clip runs out first, the jump turns into
    // Fall.
    states.push_back(state({"JumpUp", "JumpUp", false,
                            Json::array({after("Land", 0.3f, 0.05f, Json::array({isFalse("JumpInProgress")})),
                                         after("Fall", 1.f, 0.15f)})}));
    states.push_back(state({"Fall", "Fall", true, Json::array({to("Land", 0.05f, Json::array({isTrue("isGrounded")}))})}));
    // A moving fighter cuts the landing short at 60 percent and walks on; a standing one plays it
    // to the end.
    states.push_back(state({"Land", "Land", false,
                            Json::array({after("Walk", 0.6f, 0.15f, Json::array({greater("MovementSpeed", 0.15f)})),
                                         after("Idle", 1.f, 0.1f)})}));
    // A jump kick holds until landing, or turns into the fall once its clip is over unless
    // the continuous hit check keeps it active.
    states.push_back(state({"JumpKick", "JumpKick", false,
                            Json::array({to("Land", 0.05f, Json::array({isFalse("JumpInProgress")})),
                                         after("Fall", 1.f, 0.25f, Json::array({isFalse("JumpKickActive")}))})}));
    // Taking an item and using a weapon cannot be interrupted by blows: the end of their
    // animation also ends the state.
    states.push_back(state({"Pickup", "Pickup", false, Json::array({after("Idle", 1.f, 0.12f)}), true}));
    // The last argument sets notifyOnExit, which adds the behaviour that reports the end of the
    // animation.
    states.push_back(state({"ThrowWeapon", "ThrowWeapon", false, Json::array({after("Idle", 1.f, 0.12f)}), true}));
    sharedStates(states);
    // sharedStates builds UseWeapon without the behaviour, as the enemy needs none, so it is added
    // here. This has to follow sharedStates, and the loop must take references to change the
    // stored states.
    for (auto& s : states)
        if (s["name"] == "UseWeapon") s["behaviours"] = Json::array({{{"type", "StateMachineFunctions"}, {"NotifyAnimatorOnFinish", true}}});

    Json any = Json::array();
    // First in the list and without reenter: Death stays true, and re-entering would restart the
    // pose over and over.
    any.push_back(to("Death", 0.1f, Json::array({isTrue("Death")})));
    sharedAnyState(any, alive);
    // The JumpKick test compares text, not pointers, because one side is a std::string. That kick
    // blends in a little faster, at 0.06 against 0.08.
    for (const char* t : {"JumpUp", "JumpKick", "Pickup", "ThrowWeapon"})
        any.push_back(reenter(to(t, t == std::string("JumpKick") ? 0.06f : 0.08f, Json::array({isSet(t), alive}))));

    Json j;
    j["parameters"] = params;
    j["defaultState"] = "Idle";
    j["states"] = states;
    j["anyState"] = any;
    return {"PlayerFighter",
            "The player's fighter. Generated by tools/clipgen: change the generator, not this file.\n"
            "Triggers: JumpUp, the attack triggers of the attack tables (Punch1-3, Kick1-2, JumpKick,\n"
            "GroundPunch, GroundKick, UseWeapon, ThrowWeapon), Pickup, Hit1, Hit2, KnockDown_Up/_Down/_End,\n"
            "StandUp. Bools: isGrounded, Falling, JumpInProgress, JumpKickActive, Defend, Death.\n"
            "Float: MovementSpeed (speed in m/s).",
            j};
}

// Death is a trigger here and only starts the pose. isDead is the separate bool that blocks the
// transitions carrying the alive condition, so both have to be set for a fighter to stay down.
ControllerFile enemy() {
    Json params = Json::array();
    for (const char* t : {"Idle", "Defend", "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down", "KnockDown_End",
                          "StandUp", "GroundHit", "Death", "JumpKick", "ThrowWeapon", "FireGun"})
        params.push_back(trigger(t));
    for (const auto& [trig, clip] : kAttacks) params.push_back(trigger(trig));
    params.push_back(boolean("isDead"));
    params.push_back(number("MovementSpeed"));

    const Json alive = isFalse("isDead");
    Json states = Json::array();
    // MovementSpeed is the squared speed, negative while backing away.
    states.push_back(state({"Idle", "Idle", true,
                            Json::array({to("WalkBack", 0.15f, Json::array({less("MovementSpeed", -0.1f)})),
                                         to("Walk", 0.15f, Json::array({greater("MovementSpeed", 0.1f)}))})}));
    // At -0.5 both conditions hold, so WalkBack has to stand before Idle. As the value is squared,
    // the 0.1 threshold means a speed of about 0.32.
    states.push_back(state({"Walk", "Walk", true,
                            Json::array({to("WalkBack", 0.15f, Json::array({less("MovementSpeed", -0.1f)})),
                                         to("Idle", 0.15f, Json::array({less("MovementSpeed", 0.1f)}))})}));
    // The mirror case: at 0.5 both conditions hold, so Walk stands before Idle, while a value of 0
    // matches Idle alone.
    states.push_back(state({"WalkBack", "WalkBack", true,
                            Json::array({to("Walk", 0.15f, Json::array({greater("MovementSpeed", 0.1f)})),
                                         to("Idle", 0.15f, Json::array({greater("MovementSpeed", -0.1f)}))})}));
    // The end of a blocked blow's animation sends the opponent back to its idle stand.
    states.push_back(state({"Block", "Block", false, Json::array({after("Idle", 1.f, 0.12f)}), true}));
    // Returns straight to Idle, where the player's kick goes through Land or Fall. JumpKick
    // therefore has a state in each controller and is not part of kAttacks.
    states.push_back(state({"JumpKick", "JumpKick", false, Json::array({after("Idle", 1.f, 0.2f)})}));
    // Same state and trigger name as the player's, but with a clip of its own.
    states.push_back(state({"ThrowWeapon", "EnemyThrowWeapon", false, Json::array({after("Idle", 1.f, 0.12f)})}));
    states.push_back(state({"FireGun", "FireGun", false, Json::array({after("Idle", 1.f, 0.12f)})}));
    // On the ground: a blow while lying, also the last one; getting up comes by trigger.
    states.push_back(state({"GroundHit", "GroundHit"}));
    sharedStates(states);

    Json any = Json::array();
    any.push_back(to("Death", 0.1f, Json::array({isSet("Death")})));
    // Carries no alive condition, so a blow on the ground still shows when isDead is already true.
    any.push_back(reenter(to("GroundHit", 0.05f, Json::array({isSet("GroundHit")}))));
    sharedAnyState(any, alive);
    // The Defend trigger leads to a state named Block. Re-entry lets each further blocked blow
    // restart it.
    any.push_back(reenter(to("Block", 0.05f, Json::array({isSet("Defend"), alive}))));
    for (const char* t : {"JumpKick", "ThrowWeapon", "FireGun"}) any.push_back(reenter(to(t, 0.06f, Json::array({isSet(t), alive}))));
    // Back to standing; never out of the death pose.
    any.push_back(to("Idle", 0.12f, Json::array({isSet("Idle"), alive})));

    Json j;
    j["parameters"] = params;
    j["defaultState"] = "Idle";
    j["states"] = states;
    j["anyState"] = any;
    return {"EnemyFighter",
            "An opponent fighter (and the training dummy). Generated by tools/clipgen: change the\n"
            "generator, not this file.\n"
            "Triggers: Idle, Defend (a blocked blow), Hit1, Hit2, KnockDown_Up/_Down/_End, StandUp,\n"
            "GroundHit, Death, the attack triggers (Punch1-3, Kick1-2, JumpKick, GroundPunch, GroundKick,\n"
            "UseWeapon, ThrowWeapon, FireGun). Bool: isDead (holds the death pose). Float: MovementSpeed\n"
            "(squared speed, negative when walking backwards).",
            j};
}

}  // namespace

std::vector<ControllerFile> fighterControllers() { return {player(), enemy()}; }

}  // namespace clipgen
