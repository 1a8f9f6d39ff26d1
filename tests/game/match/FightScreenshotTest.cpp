// What a player sees of the fight: the knockout runner draws the fight scene under a display
// (Xvfb in the test script) and the picture is checked where the arena, the two fighters and
// the two health bars must be. Where the fighters stand on screen is worked out by running
// the same scene headless here for the same frames with the same seed and input.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/opponents/Opponents_EG12.h"
#include "tests/game/match/MatchWorld.h"

namespace match_test {
namespace {
namespace fs = std::filesystem;

constexpr int kShotFrame = 300;  // START at frame 5, the banners are gone, the fighters still held
const char* kScript = "5 click 100 on StartButton\n";

struct Rgb {
    float r = 0, g = 0, b = 0;
};

Rgb meanAround(const engine::Image& image, glm::vec2 centre, int half) {
    Rgb sum;
    int n = 0;
    for (int y = int(centre.y) - half; y <= int(centre.y) + half; ++y)
        for (int x = int(centre.x) - half; x <= int(centre.x) + half; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const glm::u8vec4 p = image.at(x, y);
            sum.r += p.r;
            sum.g += p.g;
            sum.b += p.b;
            ++n;
        }
    if (n) sum = {sum.r / n, sum.g / n, sum.b / n};
    return sum;
}

// How different a patch is from the picture's colour just beside it: a fighter stands out
// from the crowd and the canvas behind it.
float contrast(const Rgb& a, const Rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

struct Shot {
    fs::path dir;
    fs::path picture;
    int exitCode = -1;
    std::string output;
};

Shot takeScreenshot() {
    Shot s;
    s.dir = fs::temp_directory_path() / ("ka-fight-shot-" + std::to_string(::getpid()));
    fs::remove_all(s.dir);
    fs::create_directories(s.dir);
    s.picture = s.dir / "fight.png";
    std::ofstream(s.dir / "start.txt") << kScript;
    const std::string command = std::string(KA_KNOCKOUT_EXE) + " --headless --scene Game_myown --seed 3 --frames " +
                                std::to_string(kShotFrame) + " --data-dir " + (s.dir / "data").string() +
                                " --input " + (s.dir / "start.txt").string() + " --screenshot " +
                                std::to_string(kShotFrame) + ":" + s.picture.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) s.output += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    s.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return s;
}

TEST(FightScreenshot, ShowsTheArenaBothFightersAndBothHealthBars) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script runs this under Xvfb)";
    const Shot shot = takeScreenshot();
    ASSERT_EQ(shot.exitCode, 0) << shot.output;
    ASSERT_TRUE(fs::exists(shot.picture)) << shot.output;
    const engine::Image image = engine::loadImage(shot.picture);
    ASSERT_GT(image.width, 0);

    // The same match, headless, to find the fighters and the camera at that frame.
    MatchWorld m(3);
    engine::Screen& screen = *m.services().get<engine::Screen>();
    screen.width = image.width;
    screen.height = image.height;
    m.scenes().loadSceneNow("Game_myown");
    m.play(kScript);
    m.frames(kShotFrame);
    auto* camera = engine::Camera::main(m.world());
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(game::PlayerSpawn_sh12::instance && game::PlayerSpawn_sh12::instance->player);
    ASSERT_TRUE(game::Opponents_EG12::Opponent);
    const float scale = static_cast<float>(image.height) / 720.f;

    // Each fighter's chest shows its suit: the default fighter's red, the first level's
    // opponent's orange; and it stands out from the scene just beside it.
    struct Fighter {
        const char* who;
        engine::Object* object;
        float outward;  // screen direction away from the other fighter
        bool (*suit)(const Rgb&);
    };
    const Fighter fighters[] = {
        {"player", game::PlayerSpawn_sh12::instance->player.get(), -1.f,
         [](const Rgb& c) { return c.r > c.g + 50.f && c.r > c.b + 50.f; }},
        {"opponent", game::Opponents_EG12::Opponent.get(), 1.f,
         [](const Rgb& c) { return c.r > c.b + 60.f && c.g > c.b + 10.f; }},
    };
    for (const Fighter& f : fighters) {
        const glm::vec3 chest = camera->worldToScreen(f.object->transform().position() + glm::vec3(0.f, 1.2f, 0.f));
        ASSERT_GT(chest.z, 0.f) << f.who << " is in front of the camera";
        ASSERT_TRUE(chest.x > 0 && chest.x < image.width && chest.y > 0 && chest.y < image.height) << f.who;
        const Rgb body = meanAround(image, {chest.x, chest.y}, int(4 * scale));
        const Rgb beside = meanAround(image, {chest.x + f.outward * 70.f * scale, chest.y}, int(4 * scale));
        EXPECT_TRUE(f.suit(body)) << f.who << " at " << chest.x << "," << chest.y << ": " << body.r << " " << body.g
                                  << " " << body.b;
        EXPECT_GT(contrast(body, beside), 60.f) << f.who << " does not stand out at " << chest.x << "," << chest.y;
    }
    // The player is on the left half of the screen, the opponent on the right.
    EXPECT_LT(camera->worldToScreen(game::PlayerSpawn_sh12::instance->player->transform().position()).x, image.width / 2.f);
    EXPECT_GT(camera->worldToScreen(game::Opponents_EG12::Opponent->transform().position()).x, image.width / 2.f);

    // The ring's blue canvas below the fighters.
    const glm::vec3 canvas = camera->worldToScreen(glm::vec3(0.f, 0.f, 1.5f));
    const Rgb mat = meanAround(image, {canvas.x, canvas.y}, int(8 * scale));
    EXPECT_GT(mat.b, mat.r + 30.f) << "the ring's canvas";

    // The health bars: gold at the top left, red at the top right (the layout keeps its
    // height, so both hang from their corners at the canvas' scale).
    const Rgb playerBar = meanAround(image, {(24 + 132 + 200) * scale, (18 + 46 + 18) * scale}, int(6 * scale));
    EXPECT_GT(playerBar.r, 170.f);
    EXPECT_GT(playerBar.g, 110.f);
    EXPECT_LT(playerBar.b, 110.f);
    const Rgb opponentBar =
        meanAround(image, {image.width - (24 + 132 + 200) * scale, (18 + 46 + 18) * scale}, int(6 * scale));
    EXPECT_GT(opponentBar.r, 150.f);
    EXPECT_LT(opponentBar.g, 110.f);
    EXPECT_LT(opponentBar.b, 110.f);

    std::error_code ignored;
    fs::remove_all(shot.dir, ignored);
}

}  // namespace
}  // namespace match_test
