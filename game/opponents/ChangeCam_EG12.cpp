/*
 * Swaps two camera objects by switching one off and the other on, with index remembering which is
 * on; onStart must have found the first one before a press can switch it.
 */
#include "game/opponents/ChangeCam_EG12.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/WorldObjects.h"

namespace game {

void ChangeCam_EG12::onStart() {
    engine::Object* main = objects().findWithTag("MainCamera");
    camera = main ? main->ref() : engine::ObjectRef();
    engine::Log::info("camera" + (main ? main->name() : std::string()));
}

void ChangeCam_EG12::cameraAlternate() {
    const auto setActive = [](const engine::ObjectRef& o, bool on) {
        // A missing camera is skipped, yet index still flips, so the next press goes the other
        // way.
        if (o) o->setActive(on);
    };
    if (index == 0) {
        setActive(camera, false);
        setActive(camera2, true);
        index = 1;
    } else if (index == 1) {
        setActive(camera, true);
        setActive(camera2, false);
        index = 0;
    }
}

void ChangeCam_EG12::describe(engine::Describe<ChangeCam_EG12>& d) {
    d.field("camera2", &ChangeCam_EG12::camera2).method("cameraAlternate", &ChangeCam_EG12::cameraAlternate);
}

}  // namespace game
