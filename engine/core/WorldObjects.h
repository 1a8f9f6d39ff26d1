#pragma once
// The world's objects: making them, destroying them and finding them. Code that needs no more
// of the world includes this header instead of World.h, and reaches it through
// Component::objects() or objectsOf(world). Finding looks at the active objects of all loaded
// scenes, persistent ones included.
#include <string>
#include <string_view>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/core/Component.h"

namespace engine {

class Template;
class World;

class WorldObjects {
public:
    // --- making and destroying ---
    // A new, empty, active root object (or child of `parent`); its callbacks run at once.
    virtual Object& createObject(std::string name, Object* parent = nullptr) = 0;
    // A copy of the template's tree, its root named "<name>(Clone)". Created/enabled callbacks
    // run inside the call.
    virtual Object& instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                                Object* parent = nullptr) = 0;
    // As above but keeping the template's own position and rotation.
    virtual Object& instantiate(const Template& source, Object* parent = nullptr) = 0;
    // By name from the resources; nullptr (and a log line) when there is no such template.
    virtual Object* instantiate(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                                Object* parent = nullptr) = 0;
    virtual void destroy(Object& object) = 0;  // deferred to the end of the frame; children go with it
    virtual void destroy(Component& component) = 0;
    virtual void destroyAfter(Object& object, float gameSeconds) = 0;
    virtual void keepAcrossScenes(Object& object) = 0;  // the object's root survives scene loads

    // --- finding ---
    template <class T>
    T* find() const;
    template <class T>
    std::vector<T*> findAll() const;
    // A component of the class registered under that name: for code that looks up a manager
    // whose class may not be part of the build.
    virtual Component* findByTypeName(std::string_view typeName) const = 0;
    virtual Object* findObject(std::string_view name) const = 0;
    virtual Object* findWithTag(std::string_view tag) const = 0;
    virtual std::vector<Object*> findAllWithTag(std::string_view tag) const = 0;
    virtual std::vector<Object*> roots() const = 0;

    // Calls `visit` with each live component of an active object, in creation order, until it
    // returns false. What find() and findAll() are made of.
    using Visitor = bool (*)(Component& component, void* context);
    virtual void visitActiveComponents(Visitor visit, void* context) const = 0;

protected:
    WorldObjects() = default;
    ~WorldObjects() = default;
};

// The objects of a world, for code that holds the world but not a component.
WorldObjects& objectsOf(World& world);

template <class T>
T* WorldObjects::find() const {
    T* found = nullptr;
    visitActiveComponents(
        [](Component& component, void* out) {
            T* match = dynamic_cast<T*>(&component);
            if (match) *static_cast<T**>(out) = match;
            return match == nullptr;
        },
        &found);
    return found;
}

template <class T>
std::vector<T*> WorldObjects::findAll() const {
    std::vector<T*> found;
    visitActiveComponents(
        [](Component& component, void* out) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<T*>*>(out)->push_back(match);
            return true;
        },
        &found);
    return found;
}

}  // namespace engine
