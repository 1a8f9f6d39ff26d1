/*
 * Backs the core tests with two describable components: one leaves a trace of what the engine
 * calls on it, the other holds references, numbers and a float that loading or copying can fill.
 * Lifecycle callbacks and the described methods pass through note() into the journal, while frame,
 * physics and after-animation callbacks only raise counters. The journal and the overall frame
 * count are statics that outlive any world, so a test clears the journal or compares with an
 * earlier value. Fixtures call registerTestTypes() before they use the components.
 */
#pragma once
// Test components that write every callback they receive into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Describe.h"
#include "engine/core/TypeInfo.h"

namespace testing_support {

// The static sits inside an inline function, so all translation units share one list, built on the
// first call.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Recorder : public engine::Component {
public:
    std::string label = "r";
    int frames = 0;
    int physicsSteps = 0;
    int afterAnimation = 0;
    std::string lastMessage;

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override {
        ++frames;
        ++frameCallsOfAll();
    }
    // Frame callbacks of every recorder, readable after a recorder is gone.
    static int& frameCallsOfAll() {
        static int count = 0;
        return count;
    }
    void onPhysicsStep() override { ++physicsSteps; }
    void onAfterAnimation() override { ++afterAnimation; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void Ping() { note("Ping"); }
    void Count(int n) { note("Count " + std::to_string(n)); }
    void Say(std::string text) { note("Say " + text); }
    void Tick() { note("Tick"); }

    // The label is read at the moment of the call, so lines written before a test sets it start
    // with "r:". With label "o", Count(7) adds "o:Count 7".
    void note(const std::string& what) { journal().push_back(label + ":" + what); }

    static void describe(engine::Describe<Recorder>& d) {
        d.field("label", &Recorder::label)
            .method("Ping", &Recorder::Ping)
            .method("Count", &Recorder::Count)
            .method("Say", &Recorder::Say)
            .method("Tick", &Recorder::Tick);
    }
};

// Holds references, to check where they point after loading or copying.
class Linker : public engine::Component {
public:
    engine::ObjectRef target;
    engine::Ref<Recorder> recorder;
    std::vector<int> numbers;
    float speed = 1.5f;
    static void describe(engine::Describe<Linker>& d) {
        d.field("target", &Linker::target)
            .field("recorder", &Linker::recorder)
            .field("numbers", &Linker::numbers)
            .field("speed", &Linker::speed);
    }
};

inline void registerTestTypes() {
    ENGINE_REGISTER(engine::TypeRegistry::global(), Recorder);
    ENGINE_REGISTER(engine::TypeRegistry::global(), Linker);
}

inline std::string fixtureAssets() { return std::string(KA_TEST_FIXTURES) + "/core/assets"; }

}  // namespace testing_support
