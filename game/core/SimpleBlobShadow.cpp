/*
 * Places a shadow object by casting a ray down from a bone after each animation update. Creation
 * caches the renderer found on the same object; later the hit point sets the position, the drop
 * from bone to ground sets the scale, and the ground normal can set the rotation. Without a bone
 * or a physics world the shadow stays as it was last left.
 */
#include "game/core/SimpleBlobShadow.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void SimpleBlobShadow::describe(engine::Describe<SimpleBlobShadow>& d) {
    d.field("FollowBone", &SimpleBlobShadow::FollowBone)
        .field("BlobShadowSize", &SimpleBlobShadow::BlobShadowSize)
        .field("DistanceScale", &SimpleBlobShadow::DistanceScale)
        .field("Yoffset", &SimpleBlobShadow::Yoffset)
        .field("GroundLayerMask", &SimpleBlobShadow::GroundLayerMask)
        .field("followTerrainRotation", &SimpleBlobShadow::followTerrainRotation)
        .field("rayDist", &SimpleBlobShadow::rayDist);
}

void SimpleBlobShadow::onCreate() { renderer_ = component<engine::MeshRenderer>(); }

void SimpleBlobShadow::onAfterAnimation() {
    const engine::Object* bone = FollowBone.get();
    auto* physics = services().get<engine::PhysicsWorld>();
    if (!bone || !physics) return;
    const glm::vec3 from = bone->transform().position();
    const auto hit = physics->raycast(from, {0.f, -1.f, 0.f}, rayDist, GroundLayerMask.mask,
                                      engine::QueryTriggers::Ignore);
    engine::MeshRenderer* shadow = renderer_.get();
    if (!hit) {
        if (shadow) shadow->visible = false;
        return;
    }
    // Undoes the hiding from an earlier frame that found no ground within rayDist.
    if (shadow) shadow->visible = true;
    transform().setPosition(hit->point + glm::vec3(0.f, Yoffset, 0.f));
    // A zero DistanceScale would make the size infinite: keep the ground size then.
    const float lift = DistanceScale != 0.f ? (from.y - hit->point.y) / DistanceScale : 0.f;
    // A bone 1.5 above the ground with DistanceScale 2 and BlobShadowSize 1 gives a lift of 0.75
    // and a scale of 1.75.
    transform().setLocalScale(glm::vec3(BlobShadowSize + lift));
    if (followTerrainRotation) transform().setRotation(glm::rotation(glm::vec3(0.f, 1.f, 0.f), hit->normal));
}

}  // namespace game
