#pragma once
// Keeps a fighter's round shadow on the ground under one of its bones, growing it while the
// fighter is in the air and hiding it when there is no ground below.
#include "engine/core/Component.h"
#include "game/core/LayerMaskField.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class SimpleBlobShadow : public engine::Component {
public:
    engine::ObjectRef FollowBone;
    float BlobShadowSize = 1.f;
    float DistanceScale = 2.f;
    float Yoffset = 0.f;
    LayerMaskField GroundLayerMask;
    bool followTerrainRotation = true;
    float rayDist = 10.f;

    void onCreate() override;
    void onAfterAnimation() override;  // the bones have their pose of this frame

    static void describe(engine::Describe<SimpleBlobShadow>& d);

private:
    engine::Ref<engine::MeshRenderer> renderer_;
};

}  // namespace game
