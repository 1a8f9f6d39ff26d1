// One frame of animation for a fight's worth of fighters: 20 animated models of 15 bones,
// each driven by a controller of 20 states, with the parameters the fighter logic sets every
// frame, attacks started by triggers, hit reactions from any state, events and root motion.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace {

using engine::Json;

// Hips is the root; the rest hang below it as [name, parent].
const std::vector<std::pair<std::string, std::string>> kSkeleton = {
    {"Hips", ""},         {"Spine", "Hips"},      {"Chest", "Spine"},     {"Neck", "Chest"},  {"Head", "Neck"},
    {"ShoulderL", "Chest"}, {"ArmL", "ShoulderL"}, {"HandL", "ArmL"},     {"ShoulderR", "Chest"}, {"ArmR", "ShoulderR"},
    {"HandR", "ArmR"},    {"LegL", "Hips"},       {"ShinL", "LegL"},      {"LegR", "Hips"},   {"ShinR", "LegR"}};

// One row of the state table. Its position also numbers its clip, so row 6 (Punch1) plays Clip6. A
// non-empty trigger yields both a trigger parameter and a transition from Idle, Walk and Run.
struct StateOutline {
    const char* name;
    bool loop;
    const char* trigger;  // entered by this trigger from Idle and Walk (empty: see below)
};

// controllerJson matches these names literally to choose each state's exits; a name it does not
// know gets the plain return to Idle.
const std::vector<StateOutline> kStates = {
    {"Idle", true, ""},       {"Walk", true, ""},      {"Run", true, ""},          {"Jump", false, "JumpUp"},
    {"Fall", true, ""},       {"Land", false, ""},     {"Punch1", false, "Punch1"}, {"Punch2", false, "Punch2"},
    {"Punch3", false, "Punch3"}, {"Kick1", false, "Kick1"}, {"Kick2", false, "Kick2"}, {"Kick3", false, "Kick3"},
    {"Hit1", false, ""},      {"Hit2", false, ""},     {"KnockDown", false, ""},   {"Down", true, ""},
    {"StandUp", false, ""},   {"Defend", true, ""},    {"Death", false, ""},       {"Pickup", false, "Pickup"}};

// Builds one 0.8 s clip with a track for every bone, keyed at 0, 0.2, 0.4, 0.6 and 0.8 s.
Json clipFor(std::size_t index) {
    Json tracks = Json::array();
    for (std::size_t b = 0; b < kSkeleton.size(); ++b) {
        Json keys = Json::array();
        for (int k = 0; k < 5; ++k) {
            // The remainder keeps the angle within -20 to 19 while varying it by clip, bone and
            // key: clip 1, bone 2, key 3 gives 7 + 6 + 33 = 46, then 6, then -14.
            const float angle = static_cast<float>((index * 7 + b * 3 + static_cast<std::size_t>(k) * 11) % 40) - 20.f;
            keys.push_back({{"time", 0.2 * k}, {"euler", {angle, angle * 0.5f, -angle}}});
        }
        tracks.push_back({{"bone", kSkeleton[b].first}, {"keys", keys}});
    }
    // The root track moves 0.4 along z over the 0.8 s, which is 0.5 per second of root motion.
    // Both events name the method that Footsteps describes.
    return {{"length", 0.8},
            {"tracks", tracks},
            {"root", Json::array({{{"time", 0}, {"position", {0, 0, 0}}}, {{"time", 0.8}, {"position", {0, 0, 0.4}}}})},
            {"events", Json::array({{{"time", 0.3}, {"method", "Step"}, {"string", "left"}},
                                    {{"time", 0.7}, {"method", "Step"}}})}};
}

// Hit1, Hit2 and KnockDown_Up are declared by hand because their rows in kStates have no trigger:
// they are entered from any state. The loop below adds the eight triggers of the table, for 16
// parameters in all.
Json controllerJson() {
    Json parameters = Json::array({{{"name", "MovementSpeed"}, {"type", "float"}},
                                   {{"name", "isGrounded"}, {"type", "bool"}, {"default", true}},
                                   {{"name", "Falling"}, {"type", "bool"}},
                                   {{"name", "Defend"}, {"type", "bool"}},
                                   {{"name", "Death"}, {"type", "bool"}},
                                   {{"name", "Hit1"}, {"type", "trigger"}},
                                   {{"name", "Hit2"}, {"type", "trigger"}},
                                   {{"name", "KnockDown_Up"}, {"type", "trigger"}}});
    for (const auto& s : kStates)
        if (*s.trigger) parameters.push_back({{"name", s.trigger}, {"type", "trigger"}});

    auto to = [](const char* target, Json conditions, float blend = 0.1f) {
        return Json{{"to", target}, {"blend", blend}, {"conditions", std::move(conditions)}};
    };
    // Triggers and bools tested for true pass no operator; "false" is written without a value, and
    // only the two numeric comparisons carry one.
    auto cond = [](const char* p, const char* op = nullptr, float value = 0.f) {
        Json c{{"parameter", p}};
        if (op) c["op"] = op;
        // Compared as std::string because == on two char pointers would compare addresses, not
        // text.
        if (op && (std::string(op) == "greater" || std::string(op) == "less")) c["value"] = value;
        return c;
    };
    auto backToIdle = Json{{"to", "Idle"}, {"exitTime", 1}, {"blend", 0.1}};

    Json states = Json::array();
    for (std::size_t i = 0; i < kStates.size(); ++i) {
        const auto& s = kStates[i];
        Json transitions = Json::array();
        const std::string name = s.name;
        // The three movement states share the attack, jump and pickup transitions and the way into
        // Defend, and differ only in their speed rules. Idle ends up with 8 + 1 + 1 = 10
        // transitions, Walk with 11.
        if (name == "Idle" || name == "Walk" || name == "Run") {
            for (const auto& t : kStates)
                if (*t.trigger) transitions.push_back(to(t.name, Json::array({cond(t.trigger)}), 0.05f));
            // The speeds frame() sets, 0, 2 and 4, fall on either side of the limits 0.1 and 3, so
            // they select Idle, Walk and Run. Idle and Run have no direct link: a change from 0 to
            // 4 passes through Walk.
            if (name == "Idle") transitions.push_back(to("Walk", Json::array({cond("MovementSpeed", "greater", 0.1f)})));
            if (name == "Walk") {
                transitions.push_back(to("Idle", Json::array({cond("MovementSpeed", "less", 0.1f)})));
                transitions.push_back(to("Run", Json::array({cond("MovementSpeed", "greater", 3.f)})));
            }
            if (name == "Run") transitions.push_back(to("Walk", Json::array({cond("MovementSpeed", "less", 3.f)})));
            transitions.push_back(to("Defend", Json::array({cond("Defend")})));
        } else if (name == "Jump") {
            // Jump has no exit by time; without Falling, only an any-state transition leaves it.
            transitions.push_back(to("Fall", Json::array({cond("Falling")})));
        } else if (name == "Fall") {
            transitions.push_back(to("Land", Json::array({cond("isGrounded")})));
        } else if (name == "Defend") {
            transitions.push_back(to("Idle", Json::array({cond("Defend", "false")})));
        } else if (name == "KnockDown") {
            // First link of a chain that needs no parameters: KnockDown, Down, StandUp, then Idle
            // through the last branch.
            transitions.push_back({{"to", "Down"}, {"exitTime", 1}});
        } else if (name == "Down") {
            transitions.push_back({{"to", "StandUp"}, {"exitTime", 2}});
        } else if (name != "Death") {
            // Punches, kicks, hits, Land, StandUp and Pickup come here. Death is left with an
            // empty list, so it has no way out of its own.
            transitions.push_back(backToIdle);
        }
        states.push_back({{"name", s.name}, {"clip", "Clip" + std::to_string(i)}, {"loop", s.loop}, {"transitions", transitions}});
    }
    // These apply whatever the current state is, which is how a hit or a knock-down interrupts an
    // attack that otherwise only ends by its exit time.
    Json anyState = Json::array({to("Death", Json::array({cond("Death")})),
                                 to("Hit1", Json::array({cond("Hit1")}), 0.05f),
                                 to("Hit2", Json::array({cond("Hit2")}), 0.05f),
                                 to("KnockDown", Json::array({cond("KnockDown_Up")}), 0.05f)});
    return {{"parameters", parameters}, {"defaultState", "Idle"}, {"states", states}, {"anyState", anyState}};
}

// Clips are built first because the controller's parser looks them up by name. The lookup refers
// to the local map, so it must not be used after this function returns; a name without a clip
// makes at() throw.
std::shared_ptr<const engine::AnimatorController> fighterController() {
    std::map<std::string, std::shared_ptr<const engine::AnimationClip>> clips;
    for (std::size_t i = 0; i < kStates.size(); ++i) {
        const std::string name = "Clip" + std::to_string(i);
        clips[name] = engine::AnimationClip::parse(engine::JsonDocument::parse(clipFor(i).dump(), name), name);
    }
    return engine::AnimatorController::parse(engine::JsonDocument::parse(controllerJson().dump(), "Fighter"), "Fighter",
                                             [&clips](const std::string& name) { return clips.at(name); });
}

// Receives the clips' footstep events, as a fighter's sound component would.
struct Footsteps : engine::Component {
    int steps = 0;
    void Step() { ++steps; }
    // The string must stay the same as the "method" of the events in clipFor.
    static void describe(engine::Describe<Footsteps>& d) { d.method("Step", &Footsteps::Step); }
};

// Twenty fighters, each an outer object with a Model below it that holds the bones, the event
// receiver and the animator. All animators share one controller, while parameters are set on each
// animator separately.
struct Fight {
    Fight() : world({KA_ASSET_DIR, 1}) {
        engine::registerAnimationTypes();
        engine::TypeRegistry::global().add<Footsteps>("BenchFootsteps");
        world.emplace<engine::AnimationSystem>();
        const auto controller = fighterController();
        for (int f = 0; f < 20; ++f) {
            engine::Object& fighter = world.createObject("Fighter" + std::to_string(f));
            engine::Object& model = world.createObject("Model", &fighter);
            std::map<std::string, engine::Object*> bones;
            // Relies on kSkeleton listing a parent before its children: bones.at throws for a
            // parent not yet created.
            for (const auto& [name, parent] : kSkeleton)
                bones[name] = &world.createObject(name, parent.empty() ? &model : bones.at(parent));
            model.addComponent<Footsteps>();
            auto& animator = model.addComponent<engine::Animator>();
            animator.applyRootMotion = true;
            animator.setController(controller);
            animators.push_back(&animator);
        }
    }

    // What the fighter logic does to each animator in a frame, then the animation step.
    void frame() {
        // Constants built at compile time, so the per-frame setters need not start from a plain
        // string as BM_SetFloatByPlainName does.
        static constexpr engine::HashedName kSpeed{"MovementSpeed"}, kGrounded{"isGrounded"}, kFalling{"Falling"};
        static constexpr const char* kAttacks[] = {"Punch1", "Kick1", "Punch2", "Hit1", "Kick2", "Hit2"};
        for (std::size_t i = 0; i < animators.size(); ++i) {
            engine::Animator& a = *animators[i];
            // The speed steps through 0, 2 and 4, changing every 50 frames, with neighbours one
            // step apart: at frame 120 fighter 0 gets (2 + 0) % 3 = 2, so 4, and fighter 1 gets 0.
            a.setFloat(kSpeed, static_cast<float>((frameCount / 50 + i) % 3) * 2.f);
            a.setBool(kGrounded, true);
            a.setBool(kFalling, false);
            // Each fighter fires once in 45 frames, and the offset of 7 keeps any two from firing
            // in the same frame. Fighter 1 fires at frame 38 with index (0 + 1) % 6, Kick1, and at
            // frame 83 with index 2, Punch2.
            if ((frameCount + i * 7) % 45 == 0) a.setTrigger(kAttacks[(frameCount / 45 + i) % 6]);
        }
        // Steps the animation system directly instead of running a whole world frame, so the other
        // work of a frame stays out of the measurement.
        world.get<engine::AnimationSystem>()->animate(world, 1.f / 60.f);
        ++frameCount;
    }

    engine::World world;
    std::vector<engine::Animator*> animators;
    std::size_t frameCount = 0;
};

// Times whole calls of Fight::frame, so setting the parameters is part of the result along with
// the animation step.
void BM_AnimateTwentyFighters(benchmark::State& state) {
    Fight fight;
    for (int i = 0; i < 120; ++i) fight.frame();  // settle into steady state
    for (auto _ : state) fight.frame();
    // The 20 repeats the fighter count in Fight and must change with it; with 15 bones each the
    // counter reads 300.
    state.counters["bones"] = 20 * static_cast<double>(kSkeleton.size());
    state.counters["states"] = static_cast<double>(kStates.size());
    // Outside the timing: how busy the machines were, so that a bench that idles shows it.
    int fading = 0;
    std::map<std::string, int> visited;
    // 600 frames are 10 s of simulated time, enough for each fighter to fire 13 or 14 triggers.
    for (int i = 0; i < 600; ++i) {
        fight.frame();
        for (auto* a : fight.animators) {
            fading += a->isInTransition();
            ++visited[std::string(a->currentStateName())];
        }
    }
    // Divides by the 12000 samples taken (600 frames of 20 animators), so 3000 fading samples
    // would read 0.25.
    state.counters["fadingShare"] = fading / (600.0 * 20.0);
    state.counters["statesVisited"] = static_cast<double>(visited.size());
}
BENCHMARK(BM_AnimateTwentyFighters)->Unit(benchmark::kMicrosecond);

// Passes the name as a std::string on every call, to set against the prepared names used in
// frame(). No animation step runs here, so only the setter is timed.
void BM_SetFloatByPlainName(benchmark::State& state) {
    Fight fight;
    engine::Animator& a = *fight.animators.front();
    const std::string name = "MovementSpeed";
    float v = 0.f;
    for (auto _ : state) {
        a.setFloat(name, v);
        v += 0.5f;
    }
    // Reading the value back gives the writes a visible use.
    benchmark::DoNotOptimize(a.getFloat(name));
}
BENCHMARK(BM_SetFloatByPlainName);

}  // namespace

BENCHMARK_MAIN();
