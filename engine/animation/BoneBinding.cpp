/*
 * Ties a controller's bone names to objects below a root and writes poses to them. bind fills
 * slots_, which maps a name's index to a bone index, while bones_ and rest_ run in parallel over
 * the distinct bones. apply indexes its pose by bone, not by name, so the pose needs at least
 * size() entries in bones_ order.
 */
#include "engine/animation/BoneBinding.h"

#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {
Object* findByName(const Object& parent, std::string_view name) {
    for (Object* child : parent.children()) {
        // Skipping the child here also skips everything below it.
        if (child->isBeingDestroyed()) continue;
        if (child->name() == name) return child;
        if (Object* deeper = findByName(*child, name)) return deeper;
    }
    return nullptr;
}
}  // namespace

Object* BoneBinding::findBone(Object& root, std::string_view name) {
    if (name.find('/') != std::string_view::npos) return root.findDescendant(name);
    return findByName(root, name);
}

void BoneBinding::bind(const AnimatorController& controller, Object& root) {
    const auto& names = controller.bones();
    slots_.assign(names.size(), -1);
    bones_.clear();
    rest_.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        Object* bone = findBone(root, names[i]);
        if (!bone) {
            Log::warning("animator on '" + root.name() + "': no bone '" + names[i] + "' below it (controller '" +
                         controller.name() + "')");
            continue;
        }
        // A name that leads to an object already bound takes over its index: if names 0 and 2 find
        // one object and name 1 another, slots_ ends as {0, 1, 0} and bones_ has two entries.
        for (std::size_t b = 0; b < bones_.size() && slots_[i] < 0; ++b)
            if (bones_[b].get() == bone) slots_[i] = static_cast<int>(b);
        if (slots_[i] >= 0) continue;
        slots_[i] = static_cast<int>(bones_.size());
        bones_.emplace_back(bone);
        // Pushed together with the bone so that one index serves both vectors.
        rest_.push_back(bone->transform().localRotation());
    }
    bound_ = true;
}

void BoneBinding::apply(const std::vector<glm::quat>& pose) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (Object* bone = bones_[i].get()) bone->transform().setLocalRotation(pose[i]);
}

}  // namespace engine
