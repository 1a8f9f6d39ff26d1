#pragma once
// The world: every loaded object, the frame loop, the clocks, the scheduler of delayed calls
// and sequences, scene loading, the named resources and the platform subsystems.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Resources;
class Template;

struct WorldConfig {
    std::filesystem::path assetRoot;
    std::uint64_t seed = 1;
};

class World {
public:
    explicit World(WorldConfig config);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    Random& random() { return random_; }
    Resources& resources() { return *resources_; }

    // --- objects ---
    // A new, empty, active root object (or child of `parent`); its callbacks run at once.
    Object& createObject(std::string name, Object* parent = nullptr);
    // A copy of the template's tree, its root named "<name>(Clone)". Created/enabled callbacks
    // run inside the call.
    Object& instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                        Object* parent = nullptr);
    // As above but keeping the template's own position and rotation.
    Object& instantiate(const Template& source, Object* parent = nullptr);
    // By name from the resources; nullptr (and a log line) when there is no such template.
    Object* instantiate(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                        Object* parent = nullptr);
    void destroy(Object& object);  // deferred to the end of the frame; children go with it
    void destroy(Component& component);
    void destroyAfter(Object& object, float gameSeconds);
    void keepAcrossScenes(Object& object);  // the object's root survives scene loads

    // --- finding (active objects of all loaded scenes, persistent ones included) ---
    template <class T>
    T* find() const;
    template <class T>
    std::vector<T*> findAll() const;
    // A component of the class registered under that name: for code that looks up a manager
    // whose class may not be part of the build.
    Component* findByTypeName(std::string_view typeName) const;
    Object* findObject(std::string_view name) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    std::vector<Object*> roots() const;

    // --- scenes ---
    bool sceneExists(std::string_view name);
    // Carried out at the start of the next frame. An unknown scene is logged and ignored.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    // Loads at once; throws LoadError for an unknown or malformed scene.
    void loadSceneNow(std::string_view name);
    // Adds the objects of a scene file (tests and tools); throws LoadError.
    std::vector<Object*> loadObjectsFromFile(const std::filesystem::path& file, const std::string& displayName);
    const std::string& activeSceneName() const { return activeSceneName_; }
    int activeSceneIndex() const { return activeSceneIndex_; }
    int sceneCount();

    // --- the frame ---
    // One frame of `realDelta` seconds of real (or virtual) time, in the fixed order.
    void runFrame(double realDelta);
    void notifyAppPaused(bool paused);
    void notifyAppQuitting();
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- subsystems and services ---
    template <class T>
    T& add(std::unique_ptr<T> service);
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        return add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T* get() const;

    // --- for the physics system ---
    // Trigger contacts of the step, to `target`'s components: phase 0 enter, 1 stay, 2 exit.
    void deliverTrigger(Object& target, Component& otherCollider, int phase);

    std::uint64_t physicsStepCount() const { return time_.physicsSteps_; }

private:
    struct DelayedCall;
    struct SequenceSlot;

    // Components and objects reach the scheduler and the life cycle through their own calls
    // (callLater, startSequence, setEnabled, setActive); these are the world's side of them.
    friend class Component;
    friend class Object;
    friend class ObjectBuilder;
    void scheduleCall(Component& owner, std::string_view method, double delay, double interval, bool repeating,
                      const MethodArg& arg);
    void cancelCalls(const Component& owner, std::string_view method = {});
    bool isCallPending(const Component& owner, std::string_view method = {}) const;
    SequenceId startSequence(Component& owner, Sequence sequence, std::string_view name);
    void stopSequences(const Component& owner, std::string_view name = {});
    void stopSequence(SequenceId id);
    bool isSequenceRunning(SequenceId id) const;
    void componentAdded(Component& component);
    void objectActivationChanged(Object& object, bool nowActive);
    void componentEnabledChanged(Component& component);

    Object& newObject(std::string name);
    // An object that is not live yet: the builder activates the finished tree.
    Object& buildObject(std::string name, Object* parent);
    void activateTree(Object& root);
    void runCreateAndEnable(Object& object);
    void startPendingComponents();
    void runPhysicsSteps();
    void resumeSequences(WaitKind kind);
    void resumeSlot(SequenceSlot& slot);
    void runDelayedCalls();
    void sweepSequences();
    void processDestroys();
    void destroyNow(Object& object);
    void destroyComponentNow(Component& component);
    void unloadScene();
    void buildScene(const std::string& name);

    Time time_;
    Random random_;
    std::unique_ptr<Resources> resources_;

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;  // in creation order; null slots compacted at frame end
    // Weak, so that a target already gone with its parent (or its object) reads as missing.
    std::vector<ObjectRef> pendingObjectDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    bool componentsDirty_ = false;
    std::size_t destroyCursor_ = 0;  // where the last destroyed component stood in components_
    std::size_t objectCursor_ = 0;   // and where the last destroyed object stood in objects_

    std::vector<DelayedCall> calls_;
    std::vector<std::unique_ptr<SequenceSlot>> sequences_;
    std::vector<std::unique_ptr<SequenceSlot>> spareSequenceSlots_;  // finished slots, ready for the next start
    SequenceId nextSequenceId_ = 1;
    int resumeDepth_ = 0;
    std::uint64_t endOfFramePass_ = 0;

    std::optional<std::string> pendingScene_;
    std::string activeSceneName_;
    int activeSceneIndex_ = -1;
    int sceneGeneration_ = 0;
    bool quitRequested_ = false;

    std::vector<WorldSystem*> systems_;
    // In the order added; torn down in reverse.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
};

template <class T>
T* World::find() const {
    for (Component* c : components_)
        if (c && !c->isDestroyed() && c->object().activeInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> World::findAll() const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (c && !c->isDestroyed() && c->object().activeInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <class T>
T& World::add(std::unique_ptr<T> service) {
    T& ref = *service;
    if constexpr (std::is_base_of_v<WorldSystem, T>) systems_.push_back(&ref);
    services_.emplace_back(std::type_index(typeid(T)), std::shared_ptr<void>(std::move(service)));
    return ref;
}

template <class T>
T* World::get() const {
    for (const auto& [type, service] : services_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
    return nullptr;
}

}  // namespace engine
