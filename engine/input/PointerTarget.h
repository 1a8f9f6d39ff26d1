#pragma once
// How input finds UI objects on the screen without knowing the UI: the UI library installs
// a locator (one object by name) and a lister (everything that can be pressed) in the input
// system. Scripts ("down 100 on PunchButton") and the desktop controls press there.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class World;

struct PointerTarget {
    glm::vec2 centre{0.f};  // window pixels, origin top left
    float scale = 1.f;      // window pixels per UI unit of the object's canvas
    glm::vec2 min{0.f};     // its rectangle in window pixels
    glm::vec2 max{0.f};
    const void* key = nullptr;  // identifies the object from frame to frame
    bool reachable = true;      // a touch at the centre would reach it (nothing covers it)
};

// The visible UI object of that name, or nothing when none is on screen.
using TargetLocator = std::function<std::optional<PointerTarget>(World&, std::string_view name)>;
// Every widget a touch could press right now, in drawing order.
using TargetLister = std::function<void(World&, std::vector<PointerTarget>& out)>;

// The locator and lister bound to one world, handed to the virtual devices for one frame.
class TargetQuery {
public:
    TargetQuery(World& world, const TargetLocator& locator, const TargetLister& lister)
        : world_(world), locator_(locator), lister_(lister) {}
    std::optional<PointerTarget> operator()(std::string_view name) const {
        return locator_ ? locator_(world_, name) : std::nullopt;
    }
    bool available() const { return static_cast<bool>(locator_); }
    void list(std::vector<PointerTarget>& out) const {
        out.clear();
        if (lister_) lister_(world_, out);
    }

private:
    World& world_;
    const TargetLocator& locator_;
    const TargetLister& lister_;
};

}  // namespace engine
