/*
 * Owns the objects and runs their lifecycle, scene changes, frame loop, delayed calls and
 * coroutine sequences. Objects are built and linked first and activated afterwards, so callbacks
 * meet a finished tree. Destruction is normally two-phase: destroy() marks and queues, and
 * processDestroys() frees at the end of the frame. Because callbacks may add, stop or destroy
 * things while a list is being walked, the loops go by index, and entries are nulled or flagged
 * first and removed later. Time and pass counters, advanced by runFrame, decide when waiting work
 * is due.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"

namespace engine {
namespace {

// The place of the item that `matches`, searched outwards from `cursor` (where the last one
// was found), or items.size(). Objects and components go about in the order they were made,
// forwards from root to root and backwards through each root's children (they go first), so
// the next one is nearly always close by and unloading a scene is not quadratic in its size.
template <class Items, class Match>
std::size_t findNear(const Items& items, std::size_t cursor, Match matches) {
    const std::size_t count = items.size();
    if (count == 0) return 0;
    // The list may have shrunk since the cursor was stored, so it is pulled back into range.
    cursor = std::min(cursor, count - 1);
    for (std::size_t d = 0; d < count; ++d) {
        // The d > 0 test keeps the cursor's own item from being tried twice. With 5 items and the
        // cursor at 3 the order is 3, 4, 2, 1, 0.
        const bool above = cursor + d < count, below = d > 0 && d <= cursor;
        if (above && matches(items[cursor + d])) return cursor + d;
        if (below && matches(items[cursor - d])) return cursor - d;
        // Both ends have been passed, so no further distance can reach an item.
        if (!above && d > cursor) break;
    }
    return count;
}

// What the finding calls see: a component not on its way out, on an active object.
bool findable(const Component* c) { return c && !c->isDestroyed() && c->object().activeInHierarchy(); }

}  // namespace

// One pending call by name. The owner is a plain pointer, so destroyComponentNow must cancel a
// component's calls before it is freed. Cancelling only sets the flag; runDelayedCalls skips such
// entries and erases them after its loop.
struct World::DelayedCall {
    Component* owner;
    const MethodInfo* method;
    MethodArg arg;
    double due;
    double interval;
    bool repeating;
    bool cancelled;
};

// Room for a sequence's name in a new slot, so that a reused slot takes any usual name
// without growing.
constexpr std::size_t kSequenceNameRoom = 32;

// State of one coroutine between resumes. Slots are held by unique_ptr, so a reference to one
// survives growth of the list. The stamp is the counter value at which the current wait began, and
// the wait can end only once that counter has moved on. Setting finished ends a sequence
// logically; its coroutine frame is destroyed later, in sweepSequences.
struct World::SequenceSlot {
    Sequence::Handle handle;
    Component* owner;
    std::string name;
    SequenceId id;
    WaitRequest wait;
    double due = 0.0;
    std::uint64_t stamp = 0;
    bool running = false;
    bool finished = false;
};

World::World(WorldConfig config)
    : random_(config.seed), resources_(std::make_unique<Resources>(std::move(config.assetRoot))) {
    calls_.reserve(64);
    sequences_.reserve(64);
    spareSequenceSlots_.reserve(64);
}

World::~World() {
    // Everything goes as in a scene unload, persistent objects included, so that components
    // can unsubscribe from class-wide events and statics stop pointing at them.
    for (Object* root : roots()) destroyNow(*root);
    objects_.clear();
    // Comes after the objects are gone, so their disable and destroy callbacks run before the
    // services are released.
    releaseServices();
}

// These three hand out the same world as a narrower type; ownership stays where it is.
Services& servicesOf(World& world) { return world; }
WorldObjects& objectsOf(World& world) { return world; }
WorldScenes& scenesOf(World& world) { return world; }

// ---------------------------------------------------------------- objects

Object& World::newObject(std::string name) {
    // The vector holds pointers, so the returned reference stays good when the list grows.
    objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
    return *objects_.back();
}

// Links the object into the tree without activating it. No callback runs until activateTree
// reaches it, which is left to the caller.
Object& World::buildObject(std::string name, Object* parent) {
    Object& object = newObject(std::move(name));
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
    }
    return object;
}

Object& World::createObject(std::string name, Object* parent) {
    Object& object = buildObject(std::move(name), parent);
    // Under a parent that is not yet activated the new object waits: activateTree on that parent's
    // tree will reach it through children_.
    if (!parent || parent->activated_) activateTree(object);
    return object;
}

void World::activateTree(Object& root) {
    // Mark the tree as live first so that callbacks see a consistent hierarchy.
    std::vector<Object*> order;
    // Depth-first with parents ahead of children. Children are pushed in reverse so that they come
    // off the stack in their own order: for A, B the stack gets B, then A, and A is handled first.
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    for (Object* o : order) {
        o->activated_ = true;
        // Reads the parent's flag, which is already up to date because parents come earlier in
        // order.
        o->activeInHierarchy_ = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
    }
    // The flags are read again for each object, since a callback of an earlier one may have
    // switched off or destroyed a later one.
    for (Object* o : order)
        if (o->activeInHierarchy_ && !o->destroyRequested_) runCreateAndEnable(*o);
}

// Brings each component up to date and can be called repeatedly, because created_ and
// enabledCalled_ record what has been done. A disabled component still gets onCreate, but no
// onEnable.
void World::runCreateAndEnable(Object& object) {
    // Indexed with the size read afresh, as a callback may add components to this same object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroyRequested_ || !object.activeInHierarchy_) continue;
        if (!c->created_) {
            // Set before the callback: if onCreate adds a component, componentAdded enters this
            // function again for the same object and must not create this one twice.
            c->created_ = true;
            c->onCreate();
        }
        // Checked again because onCreate may have disabled the component, deactivated the object
        // or asked for destruction.
        if (c->enabled_ && !c->enabledCalled_ && object.activeInHierarchy_ && !c->destroyRequested_) {
            c->enabledCalled_ = true;
            c->onEnable();
        }
    }
}

Object& World::instantiate(const Template& source, Object* parent) {
    ObjectBuilder builder(*this, source.document());
    Object& root = builder.build(source.rootDescription(), "/root", nullptr);
    // References are resolved once the whole tree exists, and activation comes last, so that
    // onCreate already sees them filled in.
    builder.resolveReferences();
    root.setName(root.name() + "(Clone)");
    if (parent) root.setParent(parent, false);
    activateTree(root);
    return root;
}

Object& World::instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                           Object* parent) {
    ObjectBuilder builder(*this, source.document());
    Object& root = builder.build(source.rootDescription(), "/root", nullptr);
    builder.resolveReferences();
    root.setName(root.name() + "(Clone)");
    if (parent) root.setParent(parent, false);
    // Done after parenting, because both setters convert world values through the current parent,
    // and before activation, so that onCreate sees the final placement.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    activateTree(root);
    return root;
}

Object* World::instantiate(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                           Object* parent) {
    // A missing template is not fatal here: it is logged and the caller gets null, so the result
    // has to be checked.
    auto source = resources_->findTemplate(templateName);
    if (!source) {
        Log::warning("no template named '" + std::string(templateName) + "'");
        return nullptr;
    }
    return &instantiate(*source, position, rotation, parent);
}

void World::componentAdded(Component& component) {
    components_.push_back(&component);
    Object& object = component.object();
    // On an object that is not live yet nothing runs now; activateTree or a later activation
    // catches up.
    if (object.activated_ && object.activeInHierarchy_) runCreateAndEnable(object);
}

// Handles this one object and does not descend to its children. Switching off ends its sequences
// for good, since reactivation does not restart them, whereas delayed calls stay scheduled and
// still fire.
void World::objectActivationChanged(Object& object, bool nowActive) {
    if (nowActive) {
        runCreateAndEnable(object);
        return;
    }
    for (auto& c : object.components_) {
        stopSequences(*c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
    }
}

// Expects enabled_ to hold the new value already and compares it with enabledCalled_, so setting
// the same value twice calls nothing. On an inactive object nothing happens here;
// runCreateAndEnable looks at enabled_ when the object becomes active.
void World::componentEnabledChanged(Component& c) {
    Object& object = c.object();
    if (!object.activated_ || !object.activeInHierarchy_ || c.destroyRequested_) return;
    if (c.enabled_ && !c.enabledCalled_) {
        if (!c.created_) {
            c.created_ = true;
            c.onCreate();
        }
        c.enabledCalled_ = true;
        c.onEnable();
    } else if (!c.enabled_ && c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
}

// Marks the whole tree at once, so finds and frame callbacks skip it from now on, but queues only
// the top object, because destroyNow takes the children along. The memory stays valid until
// processDestroys runs.
void World::destroy(Object& object) {
    if (object.destroyRequested_) return;
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroyRequested_ = true;
        for (auto& c : o->components_) c->destroyRequested_ = true;
        for (Object* child : o->children_) stack.push_back(child);
    }
    pendingObjectDestroys_.push_back(object.ref());
}

void World::destroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    // Queued as a Ref, which reads null if the component is freed some other way before the queue
    // is handled.
    pendingComponentDestroys_.push_back(Ref<Component>(&component));
}

void World::destroyAfter(Object& object, float gameSeconds) {
    // A tiny sequence on a helper component would need a registered type; a timer is simpler.
    struct Timer : Component {};
    ObjectRef target = object.ref();
    Object& holder = createObject("destroy timer");
    auto& timer = holder.addComponent<Timer>();
    // The lambda captures nothing on purpose. A coroutine keeps copies of its parameters in its
    // frame, while captures would live in the closure, which is gone once this statement ends. If
    // the target dies first, victim is null and only the holder is removed.
    timer.startSequence(
        [](World& world, ObjectRef victim, Object& self, double wait) -> Sequence {
            co_await seconds(wait);
            if (victim) world.destroy(*victim);
            world.destroy(self);
        }(*this, target, holder, gameSeconds));
}

// Takes a component out of every list but does not free it; that is left to the caller. A
// component that was never created gets no onDestroy.
void World::destroyComponentNow(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
    if (c.created_) c.onDestroy();
    // Cleared after the callbacks, so that whatever onDisable or onDestroy scheduled goes too and
    // no entry keeps pointing at this component.
    cancelCalls(c);
    stopSequences(c);
    const std::size_t i = findNear(components_, destroyCursor_, [&](const Component* p) { return p == &c; });
    if (i < components_.size()) {
        // Nulled and not erased, because a frame loop may be walking components_ by index; erasing
        // would shift the rest and make it skip one. The dirty flag asks for compaction later.
        components_[i] = nullptr;
        destroyCursor_ = i;
    }
    componentsDirty_ = true;
    c.lifeline_->component = nullptr;
}

// Frees the object and its subtree at once, so the reference is dead when this returns. Ends by
// erasing the owning pointer, which is why unlinking from the parent and clearing the lifeline
// come before it.
void World::destroyNow(Object& object) {
    // Children first: they go with their parent.
    while (!object.children_.empty()) destroyNow(*object.children_.back());
    object.destroyRequested_ = true;
    for (auto& c : object.components_) {
        c->destroyRequested_ = true;
        destroyComponentNow(*c);
    }
    // Freed together after all have had their callbacks, so a component can still reach its
    // siblings in onDestroy.
    object.components_.clear();
    if (object.parent_) std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    object.lifeline_->object = nullptr;
    object.activated_ = false;
    const std::size_t i = findNear(objects_, objectCursor_, [&](const auto& p) { return p.get() == &object; });
    if (i < objects_.size()) {
        objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
        // The next object has moved into place i, so the following search, if it goes forwards,
        // hits at distance 0.
        objectCursor_ = i;
    }
}

void World::processDestroys() {
    // Destroy callbacks may ask for more destroys: keep going until nothing is pending.
    while (!pendingComponentDestroys_.empty() || !pendingObjectDestroys_.empty()) {
        // The queue is taken out whole, so requests made by the callbacks land in a fresh one and
        // are handled in the next round. The clear() gives the moved-from vector a known empty
        // state.
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (const auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            Object& owner = c->object();
            if (owner.destroyRequested_) continue;  // goes with its object
            destroyComponentNow(*c);
            // This erase frees the component; destroyComponentNow has just removed the other
            // pointers to it.
            std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
        }
        auto objects = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (const auto& ref : objects)
            if (Object* o = ref.get()) destroyNow(*o);
    }
    if (componentsDirty_) {
        std::erase(components_, nullptr);
        componentsDirty_ = false;
    }
}

// The mark goes on the root because unloadScene looks at roots only, so the entire tree containing
// the object is kept.
void World::keepAcrossScenes(Object& object) { object.root().persistent_ = true; }

Component* World::findByTypeName(std::string_view typeName) const {
    const TypeInfo* type = TypeRegistry::global().find(typeName);
    if (!type) return nullptr;
    // Compares the exact type, so a component of a derived class does not match. The list is in
    // the order components were added, and the earliest match wins.
    for (Component* c : components_)
        if (findable(c) && &c->type() == type) return c;
    return nullptr;
}

Object* World::findObject(std::string_view name) const {
    // A linear search in creation order: with several objects of one name the oldest active one is
    // returned.
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyRequested_ && o->name_ == name) return o.get();
    return nullptr;
}

Object* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyRequested_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyRequested_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// The visitor returns false to stop early; context is handed through untouched.
void World::visitActiveComponents(Visitor visit, void* context) const {
    for (Component* c : components_)
        if (findable(c) && !visit(*c, context)) return;
}

// Returns a snapshot, which lets callers destroy roots while going through it, although objects_
// shrinks meanwhile.
std::vector<Object*> World::roots() const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (!o->parent_) out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------- scenes

bool World::sceneExists(std::string_view name) { return resources_->sceneExists(name); }

int World::sceneCount() { return static_cast<int>(resources_->buildList().size()); }

void World::loadScene(std::string_view name) {
    if (!resources_->sceneExists(name)) {
        Log::error("cannot load scene '" + std::string(name) + "': there is no such scene");
        return;
    }
    // Only recorded here; runFrame does the load near the start of the next frame, so the caller's
    // objects survive this call. A later request replaces an earlier one, and a bad name leaves it
    // standing.
    pendingScene_ = std::string(name);
}

void World::loadScene(int buildIndex) {
    const auto list = resources_->buildList();
    // Also turns away -1, the index buildScene records for a scene outside the build list.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::error("cannot load scene " + std::to_string(buildIndex) + ": the build list has " +
                   std::to_string(list.size()) + " scenes");
        return;
    }
    loadScene(list[static_cast<std::size_t>(buildIndex)]);
}

// Loads at once and throws where loadScene would log. The name is checked before anything is
// unloaded, so an unknown one leaves the current scene standing. Objects that are not persistent
// are freed during the call, so none of them may be in use by the caller.
void World::loadSceneNow(std::string_view name) {
    if (!resources_->sceneExists(name))
        throw LoadError(Resources::displayName("scenes", name, ".json"), {}, "", "there is no scene of that name");
    // Drops an earlier request, which would otherwise replace this scene in the next frame.
    pendingScene_.reset();
    unloadScene();
    buildScene(std::string(name));
}

void World::unloadScene() {
    // Systems are told while the objects still exist.
    for (WorldSystem* s : systems()) s->sceneUnloading(*this);
    for (Object* root : roots())
        if (!root->persistent_) destroyNow(*root);
    if (componentsDirty_) {
        std::erase(components_, nullptr);
        componentsDirty_ = false;
    }
}

void World::buildScene(const std::string& name) {
    // Kept by the resources: a scene loaded again is not read and parsed again.
    const std::shared_ptr<const JsonDocument> document = resources_->sceneDocument(name);
    const JsonDocument& doc = *document;
    // Anything without an "objects" member yields a null Json, which the array check below reports
    // along with members of the wrong kind.
    const Json& objects = doc.root().is_object() && doc.root().contains("objects") ? doc.root()["objects"] : Json();
    if (!objects.is_array()) doc.fail("", "objects", "a scene needs an \"objects\" array");

    ObjectBuilder builder(*this, doc);
    std::vector<Object*> built;
    for (std::size_t i = 0; i < objects.size(); ++i)
        built.push_back(&builder.build(objects[i], "/objects/" + std::to_string(i), nullptr));
    builder.resolveReferences();

    // Name, index and generation are set before activation, so onCreate and onEnable already see
    // the new scene as the active one.
    activeSceneName_ = name;
    const auto list = resources_->buildList();
    const auto it = std::find(list.begin(), list.end(), name);
    activeSceneIndex_ = it == list.end() ? -1 : static_cast<int>(it - list.begin());
    ++sceneGeneration_;
    for (Object* o : built) activateTree(*o);
}

// Adds a file's objects to the running world: nothing is unloaded, and the active scene's name,
// index and generation stay as they are. The world owns the returned objects.
std::vector<Object*> World::loadObjectsFromFile(const std::filesystem::path& file, const std::string& displayName) {
    const auto doc = JsonDocument::load(file, displayName);
    const Json& objects = doc.root().is_object() && doc.root().contains("objects") ? doc.root()["objects"] : Json();
    if (!objects.is_array()) doc.fail("", "objects", "a scene needs an \"objects\" array");
    ObjectBuilder builder(*this, doc);
    std::vector<Object*> built;
    for (std::size_t i = 0; i < objects.size(); ++i)
        built.push_back(&builder.build(objects[i], "/objects/" + std::to_string(i), nullptr));
    builder.resolveReferences();
    for (Object* o : built) activateTree(*o);
    return built;
}

// ---------------------------------------------------------------- the frame

void World::runFrame(double realDelta) {
    // Advanced first, so that a wait begun in the previous frame has an older stamp and can end in
    // this one.
    ++time_.frame_;
    Log::setFrame(time_.frame_);
    // A negative delta counts as 0 and a long stall is cut to the maximum, while realTime_ below
    // gets the uncut time. Short of the cap, a delta of 0.02 at scale 0.5 gives 0.02 unscaled and
    // 0.01 scaled.
    const double capped = std::min(std::max(realDelta, 0.0), static_cast<double>(Time::kMaxFrameTime));
    time_.unscaledDelta_ = static_cast<float>(capped);
    time_.delta_ = static_cast<float>(capped * time_.scale_);
    time_.gameTime_ += time_.delta_;
    time_.realTime_ += std::max(realDelta, 0.0);

    // 1. platform events and devices
    for (WorldSystem* s : systems()) s->beginFrame(*this);
    // 2. a scene load requested during the previous frame
    if (pendingScene_) {
        // Taken out before building, so a loadScene call made by a callback during the load is
        // kept for the next frame.
        const std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        unloadScene();
        buildScene(name);
    }
    // 3. components that have not started yet
    startPendingComponents();
    // 4. physics steps
    runPhysicsSteps();
    // 5. pointers to the UI
    for (WorldSystem* s : systems()) s->routePointers(*this);
    // 6. frame callbacks
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        // The count was fixed before the loop, so components added by a callback wait for the next
        // frame. An entry may be null if its component was destroyed meanwhile.
        Component* c = components_[i];
        if (c && c->started_ && c->enabled_ && !c->destroyRequested_ && c->object_->activeInHierarchy_) c->onFrame();
    }
    // 7. sequences and delayed calls whose time has come
    resumeSequences(WaitKind::NextFrame);
    // Runs after the sequences, so a call that one of them schedules with no delay fires in this
    // same frame.
    runDelayedCalls();
    // 8. animation
    for (WorldSystem* s : systems()) s->animate(*this, time_.delta_);
    // 9. after-animation callbacks
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabled_ && !c->destroyRequested_ && c->object_->activeInHierarchy_)
            c->onAfterAnimation();
    }
    // 10. rendering, end-of-frame sequences, deferred destroys
    for (WorldSystem* s : systems()) s->render(*this);
    // Raised before resuming: a sequence that waits for the end of frame again during this pass
    // gets the new value as its stamp and is held until the next frame.
    ++endOfFramePass_;
    resumeSequences(WaitKind::EndOfFrame);
    // Kept to the very end, outside the loops over components_, because it compacts that list.
    processDestroys();
}

void World::startPendingComponents() {
    // Components created by a start callback start in the same pass.
    bool startedAny = true;
    while (startedAny) {
        startedAny = false;
        // The size is read afresh to reach components added by onStart. The outer loop repeats for
        // those at a lower index that a start callback has just enabled.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (!c || c->started_ || !c->created_ || !c->enabled_ || c->destroyRequested_ ||
                !c->object_->activeInHierarchy_)
                continue;
            // Set before the callback so that onStart runs once in a component's life; one that is
            // disabled now starts when it is first found enabled.
            c->started_ = true;
            c->onStart();
            startedAny = true;
        }
    }
}

void World::runPhysicsSteps() {
    if (time_.scale_ <= 0.f) return;
    time_.physicsBacklog_ += time_.delta_;
    constexpr double step = Time::kFixedStep;
    // Runs as many whole steps as the backlog holds and keeps the rest: with a step of 0.02 and a
    // backlog of 0.05 it runs two and carries 0.01 over. The small tolerance stops rounding from
    // putting off a step that is due.
    while (time_.physicsBacklog_ >= step - 1e-9) {
        time_.physicsBacklog_ -= step;
        time_.inPhysicsStep_ = true;
        for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
            Component* c = components_[i];
            if (c && c->started_ && c->enabled_ && !c->destroyRequested_ && c->object_->activeInHierarchy_)
                c->onPhysicsStep();
        }
        for (WorldSystem* s : systems()) s->physicsStep(*this, Time::kFixedStep);
        time_.physicsTime_ += step;
        // Counted before resuming, so a sequence that began waiting during this step's callbacks
        // continues at the end of the same step.
        ++time_.physicsSteps_;
        resumeSequences(WaitKind::PhysicsStep);
        time_.inPhysicsStep_ = false;
    }
}

// Phase 0 is enter, 1 is stay and any other value is exit. Disabled components are told too, as
// enabled_ is not tested.
void World::deliverTrigger(Object& target, Component& otherCollider, int phase) {
    if (target.destroyRequested_ || !target.activeInHierarchy_) return;
    for (std::size_t i = 0; i < target.components_.size(); ++i) {
        Component* c = target.components_[i].get();
        if (c->destroyRequested_) continue;
        if (phase == 0) c->onTriggerEnter(otherCollider);
        else if (phase == 1) c->onTriggerStay(otherCollider);
        else c->onTriggerExit(otherCollider);
    }
}

void World::notifyAppPaused(bool paused) {
    // Reaches every created component, including disabled ones and those on inactive objects, and
    // the systems after them.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->created_ && !c->destroyRequested_) c->onAppPause(paused);
    for (WorldSystem* system : systems()) system->appPaused(*this, paused);
}

void World::notifyAppQuitting() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->created_ && !c->destroyRequested_) c->onAppQuit();
    for (WorldSystem* system : systems()) system->appQuitting(*this);
}

// ---------------------------------------------------------------- delayed calls

void World::scheduleCall(Component& owner, std::string_view method, double delay, double interval, bool repeating,
                         const MethodArg& arg) {
    // The name is resolved now, so a wrong one is reported at the call site; an argument of the
    // wrong type shows only when the call runs.
    const MethodInfo* m = owner.type().findMethod(method);
    if (!m) {
        Log::warning("cannot call '" + std::string(method) + "' later: " + owner.type().name() +
                     " has no method of that name");
        return;
    }
    // Without a positive interval the due time would never move ahead, and the call would fire in
    // every pass.
    if (repeating && interval <= 0.0) {
        Log::warning("repeating call of '" + std::string(method) + "' needs an interval above 0");
        return;
    }
    calls_.push_back({&owner, m, arg, time_.gameTime_ + std::max(delay, 0.0), interval, repeating, false});
}

void World::cancelCalls(const Component& owner, std::string_view method) {
    // An empty name matches all of the owner's calls. Entries are flagged, not erased, because a
    // delayed call may itself cancel others while runDelayedCalls is in its loop.
    for (auto& call : calls_)
        if (call.owner == &owner && (method.empty() || call.method->name == method)) call.cancelled = true;
}

bool World::isCallPending(const Component& owner, std::string_view method) const {
    for (const auto& call : calls_)
        if (!call.cancelled && call.owner == &owner && (method.empty() || call.method->name == method)) return true;
    return false;
}

void World::runDelayedCalls() {
    for (std::size_t i = 0, n = calls_.size(); i < n; ++i) {
        if (calls_[i].cancelled || calls_[i].due > time_.gameTime_ + 1e-9) continue;
        // Copied out because the method may schedule another call, and growth of calls_ would
        // leave a reference into it dangling.
        Component* owner = calls_[i].owner;
        const MethodInfo* method = calls_[i].method;
        const MethodArg arg = calls_[i].arg;
        // Settled before the call, so the method can cancel its own repetition, and a single call
        // no longer counts as pending while it runs. Adding to due, not to the current time, keeps
        // the rhythm: due 1.0 with interval 0.5 gives 1.5 even if this frame is at 1.1.
        if (calls_[i].repeating) calls_[i].due += calls_[i].interval;
        else calls_[i].cancelled = true;
        if (!method->call(*owner, arg))
            Log::warning("delayed call of '" + method->name + "' on " + owner->type().name() +
                         " has an argument of the wrong type");
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

// ---------------------------------------------------------------- sequences

SequenceId World::startSequence(Component& owner, Sequence sequence, std::string_view name) {
    // From here the handle is owned by this function, so each way out must either destroy it or
    // store it in a slot.
    Sequence::Handle handle = sequence.release();
    if (!handle) return 0;
    if (!owner.object().activeInHierarchy() || owner.isDestroyed()) {
        Log::warning("sequence '" + std::string(name) + "' not started: '" + owner.object().name() +
                     "' is inactive");
        handle.destroy();
        return 0;
    }
    // A finished slot is used again, its name's storage with it: starting a sequence in a
    // steady frame allocates nothing (the frame itself comes from SequenceFrames).
    std::unique_ptr<SequenceSlot> slot;
    if (spareSequenceSlots_.empty()) {
        slot = std::make_unique<SequenceSlot>();
        slot->name.reserve(kSequenceNameRoom);
    } else {
        slot = std::move(spareSequenceSlots_.back());
        spareSequenceSlots_.pop_back();
        slot->wait = {};
        slot->due = 0.0;
        slot->stamp = 0;
        slot->running = false;
        slot->finished = false;
    }
    slot->handle = handle;
    slot->owner = &owner;
    slot->name.assign(name);
    slot->id = nextSequenceId_++;
    SequenceSlot& ref = *slot;
    sequences_.push_back(std::move(slot));
    // Read before the first resume, since a sequence that ends at once may already be among the
    // spare slots when this returns.
    const SequenceId id = ref.id;
    resumeSlot(ref);  // runs at once up to its first wait
    if (resumeDepth_ == 0) sweepSequences();
    return id;
}

// Runs the coroutine to its next wait and records when that may end. The depth count keeps
// sweepSequences from destroying a frame that is still executing, and running keeps
// resumeSequences from entering it twice.
void World::resumeSlot(SequenceSlot& slot) {
    slot.running = true;
    ++resumeDepth_;
    try {
        slot.handle.resume();
    } catch (...) {
        --resumeDepth_;
        slot.running = false;
        slot.finished = true;
        throw;
    }
    --resumeDepth_;
    slot.running = false;
    // The flag may have been set from inside, when the sequence stopped itself or its owner was
    // disabled; its new wait is then ignored.
    if (slot.finished || slot.handle.done()) {
        slot.finished = true;
        return;
    }
    slot.wait = std::move(slot.handle.promise().wait);
    slot.handle.promise().wait = {};
    switch (slot.wait.kind) {
        case WaitKind::GameSeconds: slot.due = time_.gameTime_ + slot.wait.amount; break;
        case WaitKind::RealSeconds: slot.due = time_.realTime_ + slot.wait.amount; break;
        default: break;
    }
    // Each wait is stamped with the counter of the pass that will end it. A wait of 0 seconds
    // begun in frame 7 is stamped 7 and so ends in frame 8 at the earliest.
    switch (slot.wait.kind) {
        case WaitKind::PhysicsStep: slot.stamp = time_.physicsSteps_; break;
        case WaitKind::EndOfFrame: slot.stamp = endOfFramePass_; break;
        default: slot.stamp = time_.frame_; break;
    }
}

void World::resumeSequences(WaitKind phase) {
    // Sequences started during this pass lie beyond n; they have already run to their first wait.
    for (std::size_t i = 0, n = sequences_.size(); i < n; ++i) {
        SequenceSlot& slot = *sequences_[i];
        if (slot.finished || slot.running) continue;
        const WaitKind kind = slot.wait.kind;
        bool ready = false;
        if (phase == WaitKind::PhysicsStep) {
            ready = kind == WaitKind::PhysicsStep && slot.stamp < time_.physicsSteps_;
        } else if (phase == WaitKind::EndOfFrame) {
            // The two special phases resume only their own kind of wait; the NextFrame phase
            // serves all the others.
            ready = kind == WaitKind::EndOfFrame && slot.stamp < endOfFramePass_;
        } else if (slot.stamp < time_.frame_) {
            switch (kind) {
                case WaitKind::NextFrame: ready = true; break;
                case WaitKind::GameSeconds: ready = time_.gameTime_ + 1e-9 >= slot.due; break;
                case WaitKind::RealSeconds: ready = time_.realTime_ + 1e-9 >= slot.due; break;
                case WaitKind::Until: ready = !slot.wait.condition || slot.wait.condition(); break;
                // A sequence waiting for one that started before it continues in the same pass in
                // which that one ends, since the finished flag is already set.
                case WaitKind::Sequence: ready = !isSequenceRunning(slot.wait.sequence); break;
                default: break;
            }
        }
        if (ready) resumeSlot(slot);
    }
    sweepSequences();
}

void World::sweepSequences() {
    // Some coroutine is still on the call stack. The flags stay set, and a later sweep at depth 0
    // does the clearing.
    if (resumeDepth_ > 0) return;
    // Order is kept: sequences resume in the order they started.
    auto kept = sequences_.begin();
    // Survivors close up towards the front: with A and C alive and B finished, C moves into B's
    // place and the emptied tail is erased.
    for (auto& slot : sequences_) {
        if (!slot->finished) {
            *kept++ = std::move(slot);
            continue;
        }
        // Destroys the locals held in the coroutine frame as well. The slot itself goes to the
        // spares for startSequence to reuse.
        slot->handle.destroy();
        slot->handle = {};
        slot->owner = nullptr;
        spareSequenceSlots_.push_back(std::move(slot));
    }
    sequences_.erase(kept, sequences_.end());
}

void World::stopSequences(const Component& owner, std::string_view name) {
    // An empty name stops all of the owner's sequences. One that stops itself still runs on to its
    // next wait, and is not resumed after that.
    for (auto& slot : sequences_)
        if (slot->owner == &owner && !slot->finished && (name.empty() || slot->name == name)) slot->finished = true;
    sweepSequences();
}

void World::stopSequence(SequenceId id) {
    for (auto& slot : sequences_)
        if (slot->id == id) slot->finished = true;
    sweepSequences();
}

// An id whose slot has been swept is not found and counts as not running, so waiting on a long
// finished sequence ends normally.
bool World::isSequenceRunning(SequenceId id) const {
    for (const auto& slot : sequences_)
        if (slot->id == id && !slot->finished) return true;
    return false;
}

}  // namespace engine
