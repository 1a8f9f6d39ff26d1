#pragma once
// The base of every behaviour on an object. The world calls the virtual callbacks in the
// order of the frame; a component only overrides those it needs.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Sequence.h"

namespace engine {

class Object;
class Random;
class Resources;
class Services;
class Time;
class Transform;
class TypeInfo;
class World;
class WorldObjects;
class WorldScenes;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    World& world() const;
    Transform& transform() const;
    // The parts of the world a component usually needs, each declared in its own header
    // (Services.h, WorldObjects.h, WorldScenes.h, Time.h, Random.h, Resources.h), so that a
    // component's source includes only what it uses.
    Services& services() const;
    WorldObjects& objects() const;
    WorldScenes& scenes() const;
    Time& time() const;
    Random& random() const;
    Resources& resources() const;
    const TypeInfo& type() const { return *type_; }
    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool activeAndEnabled() const;
    bool isDestroyed() const { return destroyRequested_; }
    bool hasStarted() const { return started_; }

    template <class T>
    T* component() const;  // another component on the same object

    // Life cycle. Frame, physics-step and after-animation callbacks run only while the
    // component is enabled and its object is active.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onAfterAnimation() {}
    virtual void onTriggerEnter(Component& /*otherCollider*/) {}
    virtual void onTriggerStay(Component& /*otherCollider*/) {}
    virtual void onTriggerExit(Component& /*otherCollider*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}

    // Delayed calls of this component's own methods by name, on game time.
    void callLater(std::string_view method, float delay, const MethodArg& arg = {});
    void callRepeating(std::string_view method, float delay, float interval);
    void cancelCalls();
    void cancelCalls(std::string_view method);
    bool isCallPending(std::string_view method) const;
    bool isAnyCallPending() const;

    // Sequences owned by this component. They stop when it is destroyed or its object
    // becomes inactive; disabling only the component does not stop them.
    SequenceId startSequence(Sequence sequence, std::string_view name = {});
    void stopSequence(std::string_view name);
    void stopSequence(SequenceId id);
    void stopAllSequences();
    bool isSequenceRunning(SequenceId id) const;

    // Calls a method of this component by name (false when it has no such method).
    bool invoke(std::string_view method, const MethodArg& arg = {});
    // Sets an object-reference field by name (false when there is no such field).
    bool setObjectField(std::string_view field, const ObjectRef& value);

private:
    friend class World;
    friend class Object;
    friend class ObjectBuilder;
    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::shared_ptr<Lifeline> lifeline_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
    bool destroyRequested_ = false;
};

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {
template <class T>
T* Component::component() const {
    return object_->component<T>();
}
}  // namespace engine
