// Objects and components: the order of life-cycle callbacks, deferred starts, activation,
// destruction and weak handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

using namespace engine;
using testing_support::journal;
using testing_support::Recorder;

namespace {
// Follows objects and components from creation to destruction through Recorder components, which
// write their callbacks to a shared journal and count their frames. Tests clear the journal before
// the step they care about, then compare its exact contents, so both missing and extra callbacks
// show up. Activation and enabling act at once, while start waits for a frame and destruction for
// the end of one; many checks therefore come right after a runFrame. Weak handles show what is
// gone without touching freed objects.
constexpr double kStep = 1.0 / 60.0;

struct LifecycleTest : ::testing::Test {
    // The journal outlives a single test, so entries from earlier tests have to go first.
    void SetUp() override {
        testing_support::registerTestTypes();
        journal().clear();
    }
    World world{{testing_support::fixtureAssets(), 1}};
};

// The label is set after addComponent returns, so on a live object create and enable are already
// journalled under the default one.
Recorder& addRecorder(Object& o, const std::string& label) {
    auto& r = o.addComponent<Recorder>();
    r.label = label;
    return r;
}
}  // namespace

TEST_F(LifecycleTest, CallbacksRunInOrderAcrossFrames) {
    Object& o = world.createObject("a");
    auto& r = addRecorder(o, "a");
    // AddComponent on a live object runs create and enable at once (with the default label).
    EXPECT_EQ(journal(), (std::vector<std::string>{"r:create", "r:enable"}));
    journal().clear();
    world.runFrame(kStep);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:start"}));
    EXPECT_EQ(r.frames, 1);
    EXPECT_EQ(r.afterAnimation, 1);
    world.destroy(o);
    EXPECT_TRUE(o.ref().alive()) << "destroy is deferred to the end of the frame";
    journal().clear();
    // A total over all recorders, because r itself is destroyed during the next frame and its own
    // counter can no longer be read.
    const int framesBefore = Recorder::frameCallsOfAll();
    world.runFrame(kStep);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:disable", "a:destroy"}));
    EXPECT_EQ(Recorder::frameCallsOfAll(), framesBefore) << "an object marked for destruction gets no more frame callbacks";
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenNextEnabled) {
    Object& o = world.createObject("a");
    auto& r = addRecorder(o, "a");
    r.setEnabled(false);
    // Drops the create, enable and disable entries, so an empty journal after three frames means
    // that start was held back.
    journal().clear();
    for (int i = 0; i < 3; ++i) world.runFrame(kStep);
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(r.frames, 0);
    r.setEnabled(true);
    // Start and the first frame callback come in this same frame, hence one start and a frame
    // count of 1.
    world.runFrame(kStep);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:enable", "a:start"}));
    EXPECT_EQ(r.frames, 1);
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedWhenFirstActivated) {
    auto source = world.resources().findTemplate("Pair");
    ASSERT_TRUE(source);
    Object& root = world.instantiate(*source);
    // The template's child "second" starts inactive: only the root's recorder ran.
    EXPECT_EQ(journal(), (std::vector<std::string>{"first:create", "first:enable"}));
    // The lookup by name among children also finds inactive ones, unlike world.findObject.
    Object* second = root.findChild("Second");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->activeInHierarchy());
    journal().clear();
    // Creation was put off until now, and both callbacks run inside this call without waiting for
    // a frame.
    second->setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"second:create", "second:enable"}));
    journal().clear();
    root.setActive(false);
    EXPECT_EQ(journal(), (std::vector<std::string>{"first:disable", "second:disable"}));
    // Switching off the root leaves the child's own flag alone; only its state in the hierarchy
    // changes.
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(second->activeInHierarchy());
}

TEST_F(LifecycleTest, FrameCallbacksOnlyWhileEnabledAndActive) {
    Object& o = world.createObject("a");
    auto& r = addRecorder(o, "a");
    // A frame of 0.02 s holds exactly one physics step, so both counters move together.
    world.runFrame(0.02);
    EXPECT_EQ(r.frames, 1);
    EXPECT_EQ(r.physicsSteps, 1);
    r.setEnabled(false);
    world.runFrame(0.02);
    // The object goes inactive before the component is enabled again, so there is no moment when
    // both are on. The two frames test each switch alone: first a disabled component on an active
    // object, then an enabled one on an inactive object.
    o.setActive(false);
    r.setEnabled(true);
    world.runFrame(0.02);
    EXPECT_EQ(r.frames, 1);
    EXPECT_EQ(r.physicsSteps, 1);
    EXPECT_EQ(r.afterAnimation, 1);
}

TEST_F(LifecycleTest, DestroyedHandlesReadAsMissingAndChildrenGoWithParent) {
    Object& parent = world.createObject("parent");
    Object& child = world.createObject("child", &parent);
    auto& r = addRecorder(child, "c");
    // The handles are taken while everything is alive. After the frame they are the only way to
    // ask, since the references point at destroyed objects.
    ObjectRef parentRef = parent.ref();
    ObjectRef childRef = child.ref();
    Ref<Recorder> recorderRef(&r);
    world.destroy(parent);
    world.runFrame(kStep);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(recorderRef.get(), nullptr);
    EXPECT_EQ(world.findObject("child"), nullptr);
}

TEST_F(LifecycleTest, DestroysRequestedTogetherOrFromDestroyCallbacksAreSafe) {
    // On its way out, asks for another component to go and then for that component's object.
    struct Chain : Component {
        // A weak handle, so the callback can tell whether its target has already gone.
        Ref<Component> next;
        void onDestroy() override {
            if (Component* c = next.get()) {
                world().destroy(*c);
                world().destroy(c->object());
            }
        }
    };
    Object& parent = world.createObject("parent");
    Object& child = world.createObject("child", &parent);
    Object& other = world.createObject("other");
    auto& victim = addRecorder(other, "victim");
    auto& chain = child.addComponent<Chain>();
    chain.next = &victim;
    ObjectRef parentRef = parent.ref(), childRef = child.ref(), otherRef = other.ref();
    // The child is asked for by itself and again through its parent, so it must be destroyed only
    // once. Its Chain then asks for victim and for other while destruction is under way, and
    // otherRef below shows that these late requests are met in the same frame.
    world.destroy(child);
    world.destroy(parent);
    world.runFrame(kStep);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(otherRef);
    world.runFrame(kStep);  // nothing left pending that points at freed memory
}

TEST_F(LifecycleTest, DestroysInAnyOrderRemoveExactlyTheirComponents) {
    // Roots with two children each, destroyed far apart and against the order they were made
    // (the world looks for each near the last one it removed): every survivor keeps getting
    // its frames, nothing destroyed gets any, and the world keeps exactly the survivors.
    constexpr int kRoots = 30;
    std::vector<Object*> roots;
    std::vector<Recorder*> recorders;
    for (int i = 0; i < kRoots; ++i) {
        Object& root = world.createObject("root" + std::to_string(i));
        // Each root adds three entries in a row, itself and then its two children, so part k of
        // root i is at i * 3 + k.
        recorders.push_back(&addRecorder(root, "r"));
        for (int c = 0; c < 2; ++c)
            recorders.push_back(&addRecorder(world.createObject("child", &root), "c"));
        roots.push_back(&root);
    }
    world.runFrame(kStep);
    // Mixes both ends, the middle and neighbours such as 14, 15 and 16, in no steady direction.
    const std::vector<int> gone = {29, 0, 15, 3, 27, 14, 16, 1};
    std::vector<Ref<Recorder>> refs;
    // Weak handles are needed for the checks, as some of the plain pointers will dangle after the
    // next frame.
    for (Recorder* r : recorders) refs.emplace_back(r);
    std::vector<int> framesBefore;
    for (Recorder* r : recorders) framesBefore.push_back(r->frames);
    world.destroy(*roots[8]->children()[1]);  // one child alone, from the middle
    for (int i : gone) world.destroy(*roots[static_cast<std::size_t>(i)]);
    // The destroys take effect at the end of the first frame. The second shows that the survivors
    // still get their callbacks after the removal, which is why they must have gained two.
    world.runFrame(kStep);
    world.runFrame(kStep);
    for (int i = 0; i < kRoots; ++i) {
        const bool rootGone = std::find(gone.begin(), gone.end(), i) != gone.end();
        for (int k = 0; k < 3; ++k) {
            const std::size_t at = static_cast<std::size_t>(i * 3 + k);
            // Root 8 survives and loses only its second child, entry 8 * 3 + 2 = 26.
            const bool expectGone = rootGone || (i == 8 && k == 2);
            EXPECT_EQ(static_cast<bool>(refs[at]), !expectGone) << "root " << i << " part " << k;
            if (!expectGone) EXPECT_EQ(refs[at]->frames, framesBefore[at] + 2) << "root " << i << " part " << k;
        }
    }
    // 30 roots less the 8 listed leaves 22; the lone child does not count, as its root stays.
    EXPECT_EQ(world.roots().size(), kRoots - gone.size());
}

TEST_F(LifecycleTest, FindingSeesActiveObjectsOnly) {
    Object& a = world.createObject("a");
    a.setTag("Player");
    addRecorder(a, "a");
    Object& b = world.createObject("b");
    b.setTag("Player");
    b.setActive(false);
    addRecorder(b, "b");
    EXPECT_EQ(world.findAll<Recorder>().size(), 1u);
    EXPECT_EQ(world.findAllWithTag("Player").size(), 1u);
    // The object exists but is inactive, so a null result means hidden from the search, not
    // destroyed.
    EXPECT_EQ(world.findObject("b"), nullptr);
    EXPECT_EQ(a.componentsInChildren<Recorder>(true).size(), 1u);
}

TEST_F(LifecycleTest, MessagesReachEveryComponentWithTheMethod) {
    Object& o = world.createObject("a");
    addRecorder(o, "one");
    addRecorder(o, "two");
    journal().clear();
    // The result is the number of components that took the message.
    EXPECT_EQ(o.sendMessage("Count", 3), 2);
    EXPECT_EQ(o.sendMessage("Say", std::string("hi")), 2);
    EXPECT_EQ(o.sendMessage("NoSuchMethod"), 0) << "no receiver is required";
    // Each message goes to the components in the order they were added, and the first message is
    // finished before the second begins.
    EXPECT_EQ(journal(), (std::vector<std::string>{"one:Count 3", "two:Count 3", "one:Say hi", "two:Say hi"}));
    LogCapture log;
    // Both recorders have the method, yet neither counts as a receiver; the log tells this case
    // from a method that does not exist.
    EXPECT_EQ(o.sendMessage("Count"), 0) << "a method that needs an argument is not called without one";
    EXPECT_TRUE(log.containsPart("needs an argument of type int"));
}
