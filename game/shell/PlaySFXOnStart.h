#pragma once
// Plays one named effect where its object stands, when the object starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace game {

class PlaySFXOnStart : public engine::Component {
public:
    std::string sfx;

    static void describe(engine::Describe<PlaySFXOnStart>& d);

    void onStart() override;
};

}  // namespace game
