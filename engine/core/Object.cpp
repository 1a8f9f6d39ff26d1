/*
 * Keeps the object tree, the active state derived from it, and the delivery of messages to
 * components. An object is active in the hierarchy only when its own flag and its parent's state
 * are both on, so setActive and setParent push the result down the subtree and tell the world of
 * each change. Until the world has activated an object, both only record the new values.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Object::Object(World& world, std::string name)
    : world_(world), lifeline_(std::make_shared<Lifeline>()), name_(std::move(name)), transform_(*this) {
    lifeline_->object = this;
}

// Handles share the lifeline and can outlive the object; clearing the pointer tells them it is
// gone.
Object::~Object() { lifeline_->object = nullptr; }

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!activated_) return;  // still being built: the activation pass decides
    refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::refreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        world_.objectActivationChanged(*this, now);
    }
    // The new state goes down the whole subtree, but a child whose own flag is off stays inactive.
    for (Object* child : children_) child->refreshActiveInHierarchy(now);
}

void Object::setParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Walks up from the new parent; meeting this object on the way would close a loop.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::warning("cannot parent '" + name_ + "' under its own descendant '" + parent->name_ + "'");
            return;
        }
    // Read before parent_ changes, so the same pose can be written back under the new parent.
    // Scale is not carried over.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        persistent_ = false;
    }
    if (keepWorldPose) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
    }
    if (activated_) refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

Object* Object::findChild(std::string_view name) const {
    for (Object* child : children_)
        if (child->name_ == name && !child->destroyRequested_) return child;
    return nullptr;
}

Object* Object::findDescendant(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        // "A/B" finds child "A", then "B" below it; an empty path gives this object itself.
        at = at->findChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object& Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

Component& Object::addComponent(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& c = *component;
    // Owner and type are set before the world is told, so it gets a complete component.
    c.object_ = this;
    c.type_ = &type;
    components_.push_back(std::move(component));
    world_.componentAdded(c);
    return c;
}

int Object::sendMessage(std::string_view method, const MethodArg& arg) {
    int received = 0;
    // A receiver may add components; index so that the loop survives that.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->isDestroyed()) continue;
        const MethodInfo* m = c->type().findMethod(method);
        if (!m) continue;
        // An argument that does not fit is warned about and not counted; the remaining components
        // still get the message.
        if (!m->call(*c, arg)) {
            Log::warning("message '" + std::string(method) + "' to " + c->type().name() + " on '" + name_ +
                         "' needs an argument of type " + argKindName(m->arg));
            continue;
        }
        ++received;
    }
    return received;
}

}  // namespace engine
