#pragma once
// For a "watch a video" button. Only Android builds ask for the video; it leads to the second
// network's interstitial chain and grants nothing.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace game {

class SHow_Rvdo : public engine::Component {
public:
    void Show_video();
    static void describe(engine::Describe<SHow_Rvdo>& d);
};

}  // namespace game
