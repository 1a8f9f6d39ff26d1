#pragma once
// The fight screen's camera button: switches between the fight camera and a second one.
#include "engine/core/Component.h"

namespace game {

class ChangeCam_EG12 : public engine::Component {
public:
    static inline engine::Ref<ChangeCam_EG12> instance;

    int index = 0;            // 0: the fight camera is on; 1: the second camera is
    engine::ObjectRef camera;   // the object tagged "MainCamera", found at start
    engine::ObjectRef camera2;  // the second camera

    void onCreate() override { instance = this; }
    void onStart() override;
    void cameraAlternate();

    static void describe(engine::Describe<ChangeCam_EG12>& d);
};

}  // namespace game
