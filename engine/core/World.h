#pragma once
// The world: every loaded object, the frame loop, the clocks, the scheduler of delayed calls
// and sequences, scene loading, the named resources and the platform subsystems. Most code
// needs only a part of it and includes Services.h, WorldObjects.h or WorldScenes.h instead.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/core/WorldScenes.h"

namespace engine {

class Resources;
class Template;

struct WorldConfig {
    std::filesystem::path assetRoot;
    std::uint64_t seed = 1;
};

// The world is its objects, its scenes and its services (each its own header, so that code
// includes only the part it uses) plus the frame loop, the clocks and the scheduler. It is final,
// so calls through a World reference go straight to the code below.
class World final : public Services, public WorldObjects, public WorldScenes {
public:
    explicit World(WorldConfig config);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    Random& random() { return random_; }
    Resources& resources() { return *resources_; }

    // --- objects ---
    Object& createObject(std::string name, Object* parent = nullptr) override;
    Object& instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                        Object* parent = nullptr) override;
    Object& instantiate(const Template& source, Object* parent = nullptr) override;
    Object* instantiate(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                        Object* parent = nullptr) override;
    void destroy(Object& object) override;
    void destroy(Component& component) override;
    void destroyAfter(Object& object, float gameSeconds) override;
    void keepAcrossScenes(Object& object) override;
    Component* findByTypeName(std::string_view typeName) const override;
    Object* findObject(std::string_view name) const override;
    Object* findWithTag(std::string_view tag) const override;
    std::vector<Object*> findAllWithTag(std::string_view tag) const override;
    std::vector<Object*> roots() const override;
    void visitActiveComponents(Visitor visit, void* context) const override;

    // --- scenes ---
    bool sceneExists(std::string_view name) override;
    void loadScene(std::string_view name) override;
    void loadScene(int buildIndex) override;
    void loadSceneNow(std::string_view name) override;
    const std::string& activeSceneName() const override { return activeSceneName_; }
    int activeSceneIndex() const override { return activeSceneIndex_; }
    int sceneCount() override;
    void requestQuit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }
    // Adds the objects of a scene file (tests and tools); throws LoadError.
    std::vector<Object*> loadObjectsFromFile(const std::filesystem::path& file, const std::string& displayName);

    // --- the frame ---
    // One frame of `realDelta` seconds of real (or virtual) time, in the fixed order.
    void runFrame(double realDelta);
    void notifyAppPaused(bool paused);
    void notifyAppQuitting();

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
};

}  // namespace engine
