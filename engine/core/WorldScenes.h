#pragma once
// The world's scenes: which one is loaded, loading another, and asking the app to quit. Code
// that needs no more of the world includes this header instead of World.h, and reaches it
// through Component::scenes() or scenesOf(world).
#include <string>
#include <string_view>

namespace engine {

class World;

class WorldScenes {
public:
    virtual bool sceneExists(std::string_view name) = 0;
    // Carried out at the start of the next frame. An unknown scene is logged and ignored.
    virtual void loadScene(std::string_view name) = 0;
    virtual void loadScene(int buildIndex) = 0;
    // Loads at once; throws LoadError for an unknown or malformed scene.
    virtual void loadSceneNow(std::string_view name) = 0;
    virtual const std::string& activeSceneName() const = 0;
    virtual int activeSceneIndex() const = 0;
    virtual int sceneCount() = 0;

    // The app ends after the frame.
    virtual void requestQuit() = 0;
    virtual bool quitRequested() const = 0;

protected:
    WorldScenes() = default;
    ~WorldScenes() = default;
};

// The scenes of a world, for code that holds the world but not a component.
WorldScenes& scenesOf(World& world);

}  // namespace engine
