#pragma once
// The game's settings asset ("GameSettings" under assets/data): applied when a fight starts.
#include "engine/core/DataAsset.h"

namespace engine {
class Resources;
}  // namespace engine

namespace game {

struct GameSettings : engine::DataAsset {
    static constexpr const char* kRecordName = "GameSettings";

    float timeScale = 1.f;
    int framerate = 60;
    bool showFPSCounter = false;
    float MusicVolume = 0.7f;
    float SFXVolume = 0.9f;

    static void describe(engine::Describe<GameSettings>& d) {
        d.field("timeScale", &GameSettings::timeScale)
            .field("framerate", &GameSettings::framerate)
            .field("showFPSCounter", &GameSettings::showFPSCounter)
            .field("MusicVolume", &GameSettings::MusicVolume)
            .field("SFXVolume", &GameSettings::SFXVolume);
    }

    // The shipped asset, or nullptr when it is missing or of another type.
    static std::shared_ptr<const GameSettings> load(engine::Resources& resources);
};

}  // namespace game
