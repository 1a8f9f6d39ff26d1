/*
 * Works out world placement on demand by walking up the parent chain, so a change to a parent
 * shows in the next read. Only local values are stored; the world setters first convert their
 * input into the parent's space, and for a root the local and world values are the same.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"

namespace engine {

void Transform::setLocalEuler(const glm::vec3& degrees) { localRotation_ = fromEuler(degrees); }

glm::quat Transform::fromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // Yaw about y, then pitch about x, then roll about z.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::toEuler(const glm::quat& q) {
    // Inverse of fromEuler (y·x·z order).
    const glm::mat3 m = glm::mat3_cast(q);
    // The third column of y·x·z is (sin y·cos x, -sin x, cos y·cos x). Rounding can push the sine
    // just past 1, where asin gives NaN, hence the clamp.
    const float sx = glm::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near ±90 degrees only a combination of y and z can be recovered, so z becomes 0
        // and y carries both: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return glm::degrees(glm::vec3(x, y, z));
}

glm::mat4 Transform::localMatrix() const {
    return glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
           glm::scale(glm::mat4(1.f), localScale_);
}

glm::mat4 Transform::worldMatrix() const {
    const Object* parent = owner_.parent();
    return parent ? parent->transform().worldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const {
    const Object* parent = owner_.parent();
    return parent ? parent->transform().transformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    const Object* parent = owner_.parent();
    return parent ? parent->transform().rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
    const Object* parent = owner_.parent();
    // Multiplied per axis without regard to rotation, so it is approximate under a rotated,
    // unevenly scaled parent.
    return parent ? parent->transform().lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& world) {
    const Object* parent = owner_.parent();
    localPosition_ = parent ? parent->transform().inverseTransformPoint(world) : world;
}

void Transform::setRotation(const glm::quat& world) {
    const Object* parent = owner_.parent();
    // Cancels the parent's rotation on the left, the side where rotation() puts it back.
    localRotation_ = parent ? glm::inverse(parent->transform().rotation()) * world : world;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(worldMatrix() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(worldMatrix()) * glm::vec4(world, 1.f));
}

}  // namespace engine
