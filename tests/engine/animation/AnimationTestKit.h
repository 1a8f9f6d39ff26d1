#pragma once
// Shared set-up for the animation tests: controllers and clips built from JSON text, a small
// model (root with Hips/Spine/Arm bones) carrying an Animator, and a component that records
// the calls that clip events and state behaviours make.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Describe.h"
#include "tests/engine/support/TestWorld.h"

namespace engine::test {

inline std::string fixtureAssets() { return std::string(KA_TEST_FIXTURES) + "/animation/assets"; }

// Receives clip events and behaviour messages by method name and writes them down.
class CallRecorder : public Component {
public:
    struct Call {
        std::string method;
        MethodArg arg;
        std::string state;  // the animator's state when the call arrived
    };
    std::vector<Call> calls;

    void Ping() { note("Ping", {}); }
    void Mark(std::string label) { note("Mark", label); }
    void Strike(int power) { note("Strike", power); }
    void Shake(float amount) { note("Shake", amount); }
    void Ready() { note("Ready", {}); }

    int count(const std::string& method) const {
        int n = 0;
        for (const auto& c : calls) n += c.method == method;
        return n;
    }
    int count(const std::string& method, const std::string& label) const {
        int n = 0;
        for (const auto& c : calls)
            if (c.method == method)
                if (auto* s = std::get_if<std::string>(&c.arg); s && *s == label) ++n;
        return n;
    }
    static void describe(Describe<CallRecorder>& d) {
        d.method("Ping", &CallRecorder::Ping)
            .method("Mark", &CallRecorder::Mark)
            .method("Strike", &CallRecorder::Strike)
            .method("Shake", &CallRecorder::Shake)
            .method("Ready", &CallRecorder::Ready);
    }

private:
    void note(const char* method, MethodArg arg) {
        auto* animator = component<Animator>();
        calls.push_back({method, std::move(arg), animator ? std::string(animator->currentStateName()) : ""});
    }
};

// A behaviour in the way game code writes one: tells the animated object "Ready" when its
// state is left, and counts its own notices (each animator has its own copy).
class ReadyOnExit : public StateBehaviour {
public:
    bool notify = true;
    int enters = 0;
    int exits = 0;
    void onStateEnter(Animator&) override { ++enters; }
    void onStateExit(Animator& animator) override {
        ++exits;
        if (notify) animator.object().sendMessage("Ready");
    }
    static void describe(Describe<ReadyOnExit>& d) { d.field("notify", &ReadyOnExit::notify); }
};

inline void registerTestTypes() {
    registerAnimationTypes();
    ENGINE_REGISTER(TypeRegistry::global(), CallRecorder);
    ENGINE_REGISTER(StateBehaviourRegistry::global(), ReadyOnExit);
}

// A controller from JSON text; its clips from a name -> JSON text table.
inline std::shared_ptr<const AnimatorController> makeController(const std::string& controllerJson,
                                                                const std::map<std::string, std::string>& clips) {
    registerTestTypes();  // the controller may name the test behaviour
    std::map<std::string, std::shared_ptr<const AnimationClip>> parsed;
    for (const auto& [name, text] : clips)
        parsed[name] = AnimationClip::parse(JsonDocument::parse(text, "clips/" + name), name);
    return AnimatorController::parse(JsonDocument::parse(controllerJson, "controller"), "Test",
                                     [parsed](const std::string& name) -> std::shared_ptr<const AnimationClip> {
                                         auto it = parsed.find(name);
                                         return it == parsed.end() ? nullptr : it->second;
                                     });
}

// A model object with a small skeleton and an animator, in a world with the animation system.
struct Rig : TestWorld {
    explicit Rig(std::shared_ptr<const AnimatorController> controller, const std::string& assets = KA_ASSET_DIR)
        : TestWorld(assets) {
        registerTestTypes();
        services().emplace<AnimationSystem>();
        fighter = &objects().createObject("Fighter");
        model = &objects().createObject("Model", fighter);
        hips = &objects().createObject("Hips", model);
        spine = &objects().createObject("Spine", hips);
        arm = &objects().createObject("Arm", spine);
        recorder = &model->addComponent<CallRecorder>();
        animator = &model->addComponent<Animator>();
        if (controller) animator->setController(std::move(controller));
    }

    // Steps only the animation system, by exactly `delta` seconds.
    void animate(float delta, int frames = 1) {
        for (int i = 0; i < frames; ++i) services().get<AnimationSystem>()->animate(world(), delta);
    }
    std::string state() const { return std::string(animator->currentStateName()); }

    Object* fighter = nullptr;
    Object* model = nullptr;
    Object* hips = nullptr;
    Object* spine = nullptr;
    Object* arm = nullptr;
    CallRecorder* recorder = nullptr;
    Animator* animator = nullptr;
};

// Angle in degrees between two rotations.
inline float degreesBetween(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(1.f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.f * std::acos(d));
}

}  // namespace engine::test
