// Every screen at every shape: the fight's HUD, the character selection and the level grid
// laid out at 4:3, 16:9 and 21:9, as the runner lays them out with --window. The widgets a
// player has to see or press stay inside the screen and clear of each other.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiRect.h"
#include "tests/game/menus/MenuRun.h"
#include "tests/support/AppRun.h"

namespace menus_test {
namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{1024, 768}, {1280, 720}, {2400, 1080}};

// The app on a window of that shape.
class ShapedRun : public game_test::AppRun {
public:
    ShapedRun(const std::string& scene, Shape shape) : AppRun({.options = shaped(scene, shape)}) {}

private:
    static knockout::RunOptions shaped(const std::string& scene, Shape shape) {
        knockout::RunOptions options = headless(scene);
        options.windowWidth = shape.width;
        options.windowHeight = shape.height;
        return options;
    }
};

struct Box {
    std::string name;
    glm::vec2 min, max;
};

// The named widgets, each visible, inside the screen and overlapping none of the others.
void expectLaidOutApart(ShapedRun& run, Shape shape, const std::vector<std::string>& names) {
    const std::string where = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    std::vector<Box> boxes;
    for (const std::string& name : names) {
        engine::Object* o = run.objects().findObject(name);
        ASSERT_NE(o, nullptr) << name << " is not shown at " << where;
        const auto* rect = o->component<engine::UiRect>();
        ASSERT_TRUE(rect && rect->hasLayout()) << name << " at " << where;
        const Box b{name, rect->pixelMin(), rect->pixelMax()};
        EXPECT_GE(b.min.x, -0.5f) << name << " is cut off on the left at " << where;
        EXPECT_GE(b.min.y, -0.5f) << name << " is cut off at the top at " << where;
        EXPECT_LE(b.max.x, shape.width + 0.5f) << name << " is cut off on the right at " << where;
        EXPECT_LE(b.max.y, shape.height + 0.5f) << name << " is cut off at the bottom at " << where;
        for (const Box& other : boxes) {
            const bool apart = b.max.x <= other.min.x + 0.5f || other.max.x <= b.min.x + 0.5f ||
                               b.max.y <= other.min.y + 0.5f || other.max.y <= b.min.y + 0.5f;
            EXPECT_TRUE(apart) << name << " overlaps " << other.name << " at " << where;
        }
        boxes.push_back(b);
    }
}

TEST(ScreenShapes, TheFightHudAndControlsFitEveryShape) {
    for (const Shape shape : kShapes) {
        ShapedRun run("Game_myown", shape);
        run.tap("StartButton");
        run.seconds(1.0);
        expectLaidOutApart(run, shape,
                           {"PlayerBar", "OpponentBar", "PauseButton", "CameraButton", "SwapButton", "Joystick",
                            "PunchButton", "KickButton", "JumpButton", "DefendButton"});
    }
}

// A phone with a notch on the left and a gesture bar: the HUD and the controls move in.
TEST(ScreenShapes, TheFightHudKeepsClearOfTheUnsafeEdges) {
    const Shape shape{2400, 1080};
    ShapedRun run("Game_myown", shape);
    auto* screen = run.services().get<engine::Screen>();
    screen->safeLeft = 120.f;
    screen->safeBottom = 40.f;
    run.tap("StartButton");
    run.seconds(1.0);
    for (const char* name : {"PlayerBar", "Joystick", "PunchButton", "KickButton"}) {
        const auto* rect = run.objects().findObject(name)->component<engine::UiRect>();
        EXPECT_GE(rect->pixelMin().x, 120.f) << name;
        EXPECT_LE(rect->pixelMax().y, 1080.f - 40.f) << name;
    }
    expectLaidOutApart(run, shape, {"PlayerBar", "OpponentBar", "PauseButton", "Joystick", "PunchButton", "KickButton",
                                    "JumpButton", "DefendButton"});
}

TEST(ScreenShapes, TheCharacterSelectionFitsEveryShape) {
    for (const Shape shape : kShapes) {
        ShapedRun run("CharacterSelection_myown", shape);
        run.seconds(3.0);  // past the loading panel
        expectLaidOutApart(run, shape, {"Title", "HeroCard", "RobotCard", "BackToMenu", "HelpStep1"});
        run.tap("HeroCard");
        run.tap("PortraitVolt");
        run.seconds(1.0);
        expectLaidOutApart(run, shape,
                           {"Title", "PortraitCrimson", "PortraitVolt", "PortraitShade", "BackToTeams", "Continue"});
    }
}

TEST(ScreenShapes, TheLevelGridFitsEveryShape) {
    std::vector<std::string> widgets = {"BackButton", "Title", "NextFightButton"};
    for (int level = 1; level <= 10; ++level) widgets.push_back("Level" + std::to_string(level) + "Button");
    for (const Shape shape : kShapes) {
        ShapedRun run("LevelSelection", shape);
        run.seconds(1.0);
        expectLaidOutApart(run, shape, widgets);
    }
}

// Opening a team shows that team on the stand at once, its first fighter picked; going back
// to the teams brings back the teams' hint, and opening the other team swaps the stand.
TEST(CharacterSelection, OpeningATeamPutsItsFirstFighterOnTheStand) {
    ShapedRun run("CharacterSelection_myown", kShapes[1]);
    run.seconds(3.0);
    const auto onStand = [&](const char* name) {
        engine::Object* o = run.objects().findObject(name);
        return o && o->activeInHierarchy();
    };
    run.tap("RobotCard");
    EXPECT_TRUE(onStand("RobotTitan"));
    EXPECT_FALSE(onStand("SuperheroCrimson"));
    EXPECT_TRUE(onStand("Continue")) << "the first fighter counts as picked";
    EXPECT_TRUE(onStand("HelpStep2"));
    run.tap("BackToTeams");
    EXPECT_TRUE(onStand("HelpStep1")) << "the hint is the teams' one again";
    EXPECT_FALSE(onStand("HelpStep2"));
    run.tap("HeroCard");
    EXPECT_TRUE(onStand("SuperheroCrimson"));
    EXPECT_FALSE(onStand("RobotTitan"));
    EXPECT_TRUE(onStand("HelpStep2"));
}

}  // namespace
}  // namespace menus_test
