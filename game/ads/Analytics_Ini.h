#pragma once
// Starts the analytics service when its scene starts: checks the service's dependencies and,
// whatever the answer, switches data collection on. The check answers on a worker thread; the
// answer is handed to the main thread before it touches the service or the log.
#include "engine/core/Component.h"

namespace game {

class Analytics_Ini : public engine::Component {
public:
    void onStart() override;

    static void describe(engine::Describe<Analytics_Ini>&) {}
};

}  // namespace game
