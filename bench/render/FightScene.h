#pragma once
// A representative fight frame for the renderer: two articulated fighters of 17 parts each,
// a ring with posts and ropes, stands with 200 spectator billboards, a light with shadows,
// and a steady HUD of bars, panels and texts.
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Primitives.h"
#include "engine/render/UiDrawList.h"

namespace bench {

class FightScene {
public:
    explicit FightScene(engine::World& world);

    // Swings the fighters' limbs, as the animation system would.
    void update(float time);
    int partCount() const { return partCount_; }

private:
    struct Fighter {
        engine::Object* root;
        engine::Object* upperArms[2];
        engine::Object* forearms[2];
        engine::Object* thighs[2];
        engine::Object* chest;
    };
    Fighter makeFighter(const glm::vec3& at, float yawDegrees, const glm::vec4& trunks, const glm::vec4& gloves);
    engine::Object& bone(const char* name, engine::Object* parent, const glm::vec3& local);
    void part(engine::Object& on, engine::Shape shape, const glm::vec3& center, const glm::vec3& size, const glm::vec4& color);
    void makeArena();
    void fillHud();

    engine::World& world_;
    std::vector<Fighter> fighters_;
    int partCount_ = 0;
};

}  // namespace bench
