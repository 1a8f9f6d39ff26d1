#pragma once
// A fighter's cape as cloth: a ClothSheet hung from a bone (the chest, at the shoulders),
// stepped after the pose of each frame so that it trails when the fighter runs, jumps or is
// thrown, swings with its blows and folds on the canvas; kept out of the fighter's torso,
// head and limbs. Drawn as one moving mesh on this object's MeshRenderer (one draw).
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "game/core/ClothSheet.h"
#include "game/core/LayerMaskField.h"

namespace engine {
class MeshRenderer;
struct MeshData;
}  // namespace engine

namespace game {

class CapeCloth : public engine::Component {
public:
    engine::ObjectRef anchor;                  // the bone it hangs from
    glm::vec3 topLeft{-0.12f, 0.24f, -0.13f};  // the top row's ends, in the bone's space
    glm::vec3 topRight{0.12f, 0.24f, -0.13f};
    float bottomWidth = 0.5f;
    float length = 0.8f;
    int columns = 5;
    int rows = 8;
    float stiffness = 0.5f;
    float damping = 0.03f;
    float bodyWidth = 1.f;  // the fighter's build: how broad the body it keeps out of is
    LayerMaskField groundLayers;

    // The capsules of the body the cloth keeps out of.
    static constexpr int kBodyParts = 17;

    void onStart() override;
    void onEnable() override;
    void onAfterAnimation() override;  // the bones have their pose of this frame

    const ClothSheet& sheet() const { return sheet_; }
    std::span<const ClothCapsule> body() const { return body_; }

    static void describe(engine::Describe<CapeCloth>& d);

private:
    ClothFrame anchorFrame() const;
    void placeBody();
    std::optional<float> floorBelow(const glm::vec3& anchorAt) const;
    void writeMesh();

    ClothSheet sheet_;
    std::array<engine::ObjectRef, kBodyParts> bones_;
    std::array<ClothCapsule, kBodyParts> body_{};
    ClothFrame lastFrame_;
    float backlog_ = 0.f;
    bool hangAgain_ = true;
    engine::Ref<engine::MeshRenderer> renderer_;
    std::shared_ptr<engine::MeshData> mesh_;
};

}  // namespace game
