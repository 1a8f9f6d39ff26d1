#pragma once
// The main camera's shake as the fighters ask for it on heavy blows and landings. The shake
// itself belongs to the fight camera, a layer above the fighting core: it implements this,
// and a fighter finds it on the camera through a CameraShakeLink.
namespace game {

class ICameraShake {
public:
    virtual ~ICameraShake() = default;
    // Starts a shake of that strength; shakes already running go on.
    virtual void DoShake(float scale) = 0;
};

}  // namespace game
