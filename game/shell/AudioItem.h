#pragma once
// One named sound of the audio player's table.
#include <string>
#include <vector>

#include "engine/audio/SoundRef.h"
#include "engine/core/Describe.h"
#include "engine/core/TypeInfo.h"

namespace game {

struct AudioItem {
    static constexpr const char* kRecordName = "AudioItem";

    std::string name;                   // the name the sound is played by
    float volume = 1.f;                 // times the player's music or effect volume
    float MinTimeBetweenCall = 0.f;     // seconds between two positioned plays of this item
    bool loop = false;
    std::vector<engine::SoundRef> clip; // variants: effects pick one at random, music the first
    float lastTimePlayed = 0.f;         // game time of the last positioned play

    static void describe(engine::Describe<AudioItem>& d) {
        d.field("name", &AudioItem::name)
            .field("volume", &AudioItem::volume)
            .field("MinTimeBetweenCall", &AudioItem::MinTimeBetweenCall)
            .field("loop", &AudioItem::loop)
            .field("clip", &AudioItem::clip)
            .field("lastTimePlayed", &AudioItem::lastTimePlayed);
    }
};

}  // namespace game
