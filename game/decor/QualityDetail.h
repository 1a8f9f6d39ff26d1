#pragma once
// Detail that only the higher quality levels show: below `minLevel` its objects are put away
// (on a weak phone or a software renderer their pixels cost more than they add to the
// picture), at or above it they are shown, and a change of the level during play takes effect
// on the next frame. Without a platform (a headless tool) the objects stay as the scene has them.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class QualityDetail : public engine::Component {
public:
    int minLevel = 1;                        // the lowest quality level that shows them
    std::vector<engine::ObjectRef> details;  // switched on and off together

    void onStart() override;
    void onFrame() override;

    static void describe(engine::Describe<QualityDetail>& d);

private:
    void follow();
    int shownAt_ = -1;  // the level last applied; -1 before the first
};

}  // namespace game
