/*
 * Prepares a fight scene in onCreate: settings first, then the managers that are switched on and
 * not yet present, then music and the opening menu. Managers are found by class name and called
 * through invoke, so this code needs none of their headers. The audioplayer handle links the
 * steps: it is filled when the player is created here, and both the prefetch and PlayMusic go
 * through it.
 */
#include "game/core/LevelInit_SH12.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"

namespace game {

void LevelInit_SH12::onCreate() {
    settings = GameSettings::load(resources());
    // With no settings asset the time scale and frame rate stay as they are.
    if (settings) {
        time().setScale(settings->timeScale);
        time().setTargetFrameRate(settings->framerate);
    }
    // Managers are looked up by their class name, so a build without one of them still runs.
    if (engine::Object* created = ensureManager("AudioPlayer", "AudioPlayer", createAudioPlayer))
        audioplayer = created->ref();
    ensureManager("InputManager", "InputManager", createInputManager);
    ensureManager("UIManager_agwrhone", "UI", createUI);
    ensureManager("CameraFollow", "GameCamera", createGameCamera);
    if (playMusic && createAudioPlayer) {
        // Its music is decoded while the level opens: it took a 90 ms frame when it started.
        if (engine::Component* player = audioPlayerComponent()) player->invoke("prefetch", LevelMusic);
        // PlayMusic is named by a string here, so renaming the method means changing this too.
        callLater("PlayMusic", 1.0f);
    }
    // Comes after the UI step, because ShowMenuAtStart searches for a screen manager that may have
    // just been created.
    if (!showMenuAtStart.empty()) ShowMenuAtStart();
}

// Returns the object only when it was created by this call. A manager that is switched off,
// already present or without a template gives nullptr, so an existing audio player leaves
// audioplayer untouched.
engine::Object* LevelInit_SH12::ensureManager(const char* componentType, const char* templateName, bool create) {
    if (!create || objects().findByTypeName(componentType)) return nullptr;
    auto source = resources().findTemplate(templateName);
    if (!source) return nullptr;
    return &objects().instantiate(*source, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
}

engine::Component* LevelInit_SH12::audioPlayerComponent() const {
    if (!audioplayer) return nullptr;
    // Compares class names and returns the first match, or nullptr if the object carries no such
    // component.
    for (const auto& c : audioplayer->components())
        if (c->type().name() == "AudioPlayer") return c.get();
    return nullptr;
}

void LevelInit_SH12::PlayMusic() {
    if (engine::Component* player = audioPlayerComponent()) player->invoke("playMusic", LevelMusic);
}

void LevelInit_SH12::ShowMenuAtStart() {
    if (engine::Component* screens = objects().findByTypeName("UIManager_agwrhone"))
        screens->invoke("ShowMenu", showMenuAtStart);
    engine::Log::info("levelini");
}

void LevelInit_SH12::describe(engine::Describe<LevelInit_SH12>& d) {
    d.field("LevelMusic", &LevelInit_SH12::LevelMusic)
        .field("showMenuAtStart", &LevelInit_SH12::showMenuAtStart)
        .field("playMusic", &LevelInit_SH12::playMusic)
        .field("createUI", &LevelInit_SH12::createUI)
        .field("createInputManager", &LevelInit_SH12::createInputManager)
        .field("createAudioPlayer", &LevelInit_SH12::createAudioPlayer)
        .field("createGameCamera", &LevelInit_SH12::createGameCamera)
        .field("audioplayer", &LevelInit_SH12::audioplayer)
        .method("PlayMusic", &LevelInit_SH12::PlayMusic)
        .method("ShowMenuAtStart", &LevelInit_SH12::ShowMenuAtStart);
}

}  // namespace game
