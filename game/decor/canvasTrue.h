#pragma once
// Marks a scene's canvas; it has no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/Describe.h"

namespace game {

class canvasTrue : public engine::Component {
public:
    engine::ObjectRef canvasPanel;  // kept for content; unused

    static void describe(engine::Describe<canvasTrue>& d) { d.field("canvasPanel", &canvasTrue::canvasPanel); }
};

}  // namespace game
