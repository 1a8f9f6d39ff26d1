/*
 * Converts vectors, quaternions and transforms component by component, with no change of axes or
 * units.
 */
#pragma once
// Conversions between glm and Bullet's maths types (internal to engine/physics).
#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::detail {

inline btVector3 toBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }
// Bullet's constructor takes w last, while glm's takes it first, so the order differs in each
// direction.
inline btQuaternion toBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBullet(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace engine::detail
