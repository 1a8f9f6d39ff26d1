#pragma once
// The fight scene's bootstrap: applies the settings asset and makes sure the shared managers
// of a fight exist (audio player, input manager, UI, fight camera).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/core/GameSettings.h"

namespace game {

class LevelInit_SH12 : public engine::Component {
public:
    std::string LevelMusic = "Music";
    std::string showMenuAtStart;
    bool playMusic = true;
    bool createUI = false;
    bool createInputManager = false;
    bool createAudioPlayer = false;
    bool createGameCamera = false;
    engine::ObjectRef audioplayer;
    std::shared_ptr<const GameSettings> settings;

    void onCreate() override;
    void PlayMusic();
    void ShowMenuAtStart();

    static void describe(engine::Describe<LevelInit_SH12>& d);

private:
    // Creates the template at the origin unless a component of that class already exists.
    engine::Object* ensureManager(const char* componentType, const char* templateName, bool create);
    // The sound player on the created audio player object, reached by its methods' names.
    engine::Component* audioPlayerComponent() const;
};

}  // namespace game
