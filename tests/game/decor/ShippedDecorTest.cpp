// The decoration as the shipped scenes carry it: the light switches of Training and Waves
// are wired to their lamps, their helper volumes are hidden, the fight scene keeps one
// camera, orbiting first, and its stands are solid pictures below the back row's heads.
#include <filesystem>
#include <string>

#include "engine/physics/RigidBody.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "game/decor/RotateAround_EG12.h"
#include "game/opponents/CameraFollow.h"
#include "tests/game/match/MatchWorld.h"

namespace decor_test {
namespace {

struct SwitchCase {
    const char* scene;
    const char* lamp;
    const char* volume;
    glm::vec3 through;  // a point inside the switch's volume, on the floor
};

TEST(ShippedDecor, WalkingThroughALightSwitchTurnsItsLampOn) {
    const SwitchCase cases[] = {
        {"Training", "SparringSpots", "LightSwitchEast", {6.6f, 0.05f, 0.f}},
        {"Waves", "PierLights", "PierLightSwitch", {-10.f, 0.05f, 0.f}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.scene);
        match_test::MatchWorld m;
        m.scenes().loadSceneNow(c.scene);
        m.frames(2);
        ASSERT_NE(m.object(c.lamp), nullptr);
        EXPECT_FALSE(m.shown(c.lamp)) << "off at start";
        engine::Object* volume = m.object(c.volume);
        ASSERT_NE(volume, nullptr);
        for (const auto& part : volume->components()) {
            if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(part.get())) {
                EXPECT_FALSE(mesh->enabled()) << "hidden";
            }
        }
        engine::Object* player = m.objects().findWithTag("Player");
        ASSERT_NE(player, nullptr);
        player->transform().setPosition(c.through);
        m.frames(3);
        EXPECT_TRUE(m.shown(c.lamp));
    }
}

TEST(ShippedDecor, TheFightSceneKeepsOneCameraThatOrbitsFirst) {
    match_test::MatchWorld m;
    m.scenes().loadSceneNow("Game_myown");
    m.frames(2);
    EXPECT_EQ(m.objects().findAll<game::CameraFollow>().size(), 1u) << "the bootstrap found the scene's camera";
    auto* orbit = m.objects().find<game::RotateAround_EG12>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_TRUE(orbit->Check);
    EXPECT_FALSE(m.objects().find<game::CameraFollow>() && m.objects().find<game::CameraFollow>()->enabled());
}

// The stands are drawn as cut-outs, one layer of sheets in front of the tiers and the wall: a
// texel below the cut-out's threshold there would be a hole to the hall behind, and would
// leave what stands behind it to be drawn.
TEST(ShippedDecor, TheStandSheetsAreSolidBelowTheBackRowInEveryFrame) {
    for (const char* sheet : {"arena_crowd_sheet_a", "arena_crowd_sheet_b", "arena_crowd_sheet_c"}) {
        SCOPED_TRACE(sheet);
        const engine::Image image = engine::loadImage(std::filesystem::path(KA_ASSET_DIR) / "sprites" / (std::string(sheet) + ".png"));
        ASSERT_EQ(image.width % 2, 0);
        ASSERT_EQ(image.height % 4, 0);
        const int frameH = image.height / 4;
        int holes = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width && y % frameH >= frameH / 5; ++x)
                holes += image.at(x, y).a < 128 ? 1 : 0;
        EXPECT_EQ(holes, 0) << "below the top fifth of each frame";
    }
}

}  // namespace
}  // namespace decor_test
