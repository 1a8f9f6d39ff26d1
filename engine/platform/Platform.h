#pragma once
// What the game asks of the device it runs on: quality levels, links, quitting, the package
// identifier and the platform's name. installPlatform() puts it and the event pump in a world.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/LinkOpener.h"
#include "engine/platform/QualityLevel.h"
#include "engine/platform/SdlSubsystem.h"

namespace engine {

class World;
class WorldScenes;

struct PlatformOptions {
    bool headless = false;                           // no SDL at all: no window, no events, no game pads
    std::string packageId = "com.knockoutarena.game";  // from the application's settings
    int qualityLevel = 1;                            // index into qualityLevels()
    std::string linkOpener = "xdg-open";             // the desktop's handler for links
};

class Platform {
public:
    // Starts SDL's video, event and game-controller subsystems unless headless; throws
    // std::runtime_error (saying that --headless runs without a display) when SDL cannot start.
    Platform(World& world, PlatformOptions options);

    bool headless() const { return options_.headless; }
    const std::string& packageId() const { return options_.packageId; }
    static std::string_view platformName();  // "Linux" or "Android"

    int qualityLevel() const { return qualityLevel_; }
    int qualityLevelCount() const { return static_cast<int>(qualityLevels().size()); }
    const QualityLevel& quality() const { return qualityLevels()[static_cast<std::size_t>(qualityLevel_)]; }
    // An index out of range is clamped into range, with a warning.
    void setQualityLevel(int index);

    bool openLink(std::string_view url) { return links_.open(url); }
    LinkOpener& links() { return links_; }
    void quit();  // the frame loop ends after this frame

    // The mouse cursor over the window. A locked cursor stays in the window and the mouse
    // reports motion only; headless, the state is kept and nothing else happens.
    void setCursorVisible(bool visible);
    void setCursorLocked(bool locked);
    bool cursorVisible() const { return cursorVisible_; }
    bool cursorLocked() const { return cursorLocked_; }

private:
    WorldScenes& scenes_;  // quitting is asked of the world
    PlatformOptions options_;
    std::optional<SdlSubsystem> sdl_;
    LinkOpener links_;
    int qualityLevel_ = 0;
    bool cursorVisible_ = true;
    bool cursorLocked_ = false;
};

// Adds the PlatformEvents and Screen services (when missing), the Platform, and — unless
// headless — the event pump. Call it before adding any other system: the pump must be the
// first system so that everything after it sees this frame's events.
Platform& installPlatform(World& world, PlatformOptions options = {});

}  // namespace engine
