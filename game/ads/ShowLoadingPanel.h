#pragma once
// Marks a loading panel that comes before an ad; it has no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace game {

class ShowLoadingPanel : public engine::Component {
public:
    static void describe(engine::Describe<ShowLoadingPanel>&) {}
};

}  // namespace game
