#pragma once
// A field that names a controller asset (assets/controllers/NAME.json). Reading the field
// loads the controller, so a wrong name or a broken controller is reported with the scene.
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Codec.h"

namespace engine {

struct ControllerRef {
    std::shared_ptr<const AnimatorController> asset;

    const AnimatorController* get() const { return asset.get(); }
    explicit operator bool() const { return static_cast<bool>(asset); }
    std::string name() const { return asset ? asset->name() : std::string(); }
    friend bool operator==(const ControllerRef& a, const ControllerRef& b) { return a.asset == b.asset; }
};

template <>
struct Codec<ControllerRef> {
    static void read(const Json& j, ControllerRef& out, ReadContext& ctx);
    static Json write(const ControllerRef& v) { return v ? Json(v.name()) : Json(nullptr); }
    static std::string name() { return "controller"; }
};

}  // namespace engine
