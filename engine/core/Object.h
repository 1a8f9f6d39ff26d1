#pragma once
// A scene object: name, tag, layer, active flag, transform, children and components.
// Objects are created and destroyed through the World, which owns them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class World;
class TypeInfo;

class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    ObjectRef ref() { return ObjectRef(this); }
    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the created/enabled or disabled callbacks of everything below that changes state.
    void setActive(bool active);
    bool isBeingDestroyed() const { return destroyRequested_; }

    // Hierarchy. setParent keeps the world position and rotation.
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    void setParent(Object* parent, bool keepWorldPose = true);
    Object* findChild(std::string_view name) const;            // a direct child
    Object* findDescendant(std::string_view path) const;       // "A/B/C" below this object
    Object& root();

    // Components
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    Component& addComponent(std::unique_ptr<Component> component, const TypeInfo& type);
    template <class T>
    T* component() const;
    template <class T>
    std::vector<T*> componentsOf() const;
    // Depth-first from this object; inactive objects only when asked.
    template <class T>
    T* componentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> componentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* componentInParent() const;

    // Calls the method of that name on every component that has one; no receiver is needed.
    // Returns how many components received it.
    int sendMessage(std::string_view method, const MethodArg& arg = {});

private:
    friend class World;
    friend class ObjectBuilder;
    void refreshActiveInHierarchy(bool parentActive);

    World& world_;
    std::shared_ptr<Lifeline> lifeline_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = layer::Default;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the world activates the object
    bool activated_ = false;          // the world has run the activation pass for it
    bool destroyRequested_ = false;
    bool persistent_ = false;
    int sceneIndex_ = -1;
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace engine {

template <class T, class... Args>
T& Object::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    addComponent(std::move(component), TypeRegistry::global().of<T>());
    return ref;
}

template <class T>
T* Object::component() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::componentsOf() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    return out;
}

template <class T>
T* Object::componentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = component<T>()) return t;
    for (Object* child : children_)
        if (auto* t = child->componentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::componentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : componentsOf<T>()) out.push_back(t);
    for (Object* child : children_)
        for (T* t : child->componentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* Object::componentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->component<T>()) return t;
    return nullptr;
}

}  // namespace engine
