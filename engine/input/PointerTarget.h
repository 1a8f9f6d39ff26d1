#pragma once
// How input finds a UI object on the screen by name without knowing the UI: the UI library
// installs a locator in the input system. Scripts ("down 100 on PunchButton") and the desktop
// controls press there.
#include <functional>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class World;

struct PointerTarget {
    glm::vec2 centre{0.f};  // window pixels, origin top left
    float scale = 1.f;      // window pixels per UI unit of the object's canvas
};

// The centre of the visible UI object of that name, or nothing when none is on screen.
using TargetLocator = std::function<std::optional<PointerTarget>(World&, std::string_view name)>;

// A locator bound to one world, handed to the virtual devices for one frame.
class TargetQuery {
public:
    TargetQuery(World& world, const TargetLocator& locator) : world_(world), locator_(locator) {}
    std::optional<PointerTarget> operator()(std::string_view name) const {
        return locator_ ? locator_(world_, name) : std::nullopt;
    }
    bool available() const { return static_cast<bool>(locator_); }

private:
    World& world_;
    const TargetLocator& locator_;
};

}  // namespace engine
