#pragma once
// The bones of one animated model: the objects found below the animator's object for the
// controller's bone names, and their rotations at binding time (the rest pose, used where the
// playing clip has no track for a bone). Two names that lead to one object ("Arm" and
// "Hips/Spine/Arm") share it, so that one bone is posed once.
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"

namespace engine {

class AnimatorController;
class Object;

class BoneBinding {
public:
    // Logs once per bone that is not found; such a bone is left alone.
    void bind(const AnimatorController& controller, Object& root);
    void clear() { bound_ = false; }
    bool bound() const { return bound_; }

    std::size_t size() const { return bones_.size(); }  // distinct bones found
    // The bone that the controller's bone name `slot` leads to, or -1 when it was not found.
    int boneOf(std::size_t slot) const { return slots_[slot]; }
    const glm::quat& rest(std::size_t bone) const { return rest_[bone]; }
    // Writes the pose to the bones that still exist.
    void apply(const std::vector<glm::quat>& pose) const;

    // A bone name is searched depth-first among the descendants; "A/B" is a path below root.
    static Object* findBone(Object& root, std::string_view name);

private:
    std::vector<int> slots_;
    std::vector<ObjectRef> bones_;
    std::vector<glm::quat> rest_;
    bool bound_ = false;
};

}  // namespace engine
