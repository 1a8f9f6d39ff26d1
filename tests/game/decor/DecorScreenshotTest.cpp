// What a player sees of the decorated arena: the runner draws the fight under a display (Xvfb
// in the test script). Two matches with different seeds put up different dressings, and the
// crowd's frames change between two pictures a few frames apart. Where things are on screen
// is worked out by running the same match headless here with the same seed and input. The
// pictures are small (640 x 360) to keep the two runs quick on a software renderer.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "tests/game/match/MatchWorld.h"

namespace decor_test {
namespace {
namespace fs = std::filesystem;

constexpr int kFirstShot = 290;   // START at frame 5; the orbit is over, the fighters still held
constexpr int kSecondShot = 296;  // 0.1 s later: one crowd frame on
const char* kScript = "5 click 100 on StartButton\n";

struct Shots {
    engine::Image first, second;
    std::string output;
};

Shots takeShots(std::uint64_t seed) {
    const fs::path dir = fs::temp_directory_path() / ("ka-decor-shot-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "start.txt") << kScript;
    const std::string command = std::string(KA_KNOCKOUT_EXE) + " --headless --scene Game_myown --seed " +
                                std::to_string(seed) + " --frames " + std::to_string(kSecondShot) + " --window 640x360 --data-dir " +
                                (dir / "data").string() + " --input " + (dir / "start.txt").string() +
                                " --screenshot " + std::to_string(kFirstShot) + ":" + (dir / "a.png").string() +
                                " --screenshot " + std::to_string(kSecondShot) + ":" + (dir / "b.png").string() + " 2>&1";
    Shots s;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) s.output += buffer.data();
    if (pipe) pclose(pipe);
    if (fs::exists(dir / "a.png")) s.first = engine::loadImage(dir / "a.png");
    if (fs::exists(dir / "b.png")) s.second = engine::loadImage(dir / "b.png");
    fs::remove_all(dir);
    return s;
}

// The match of that seed run headless: which dressing is up (from the first frame), and the
// camera at the first shot.
struct Twin {
    Twin(std::uint64_t seed, int width, int height, int frames = 1) : m(seed) {
        engine::Screen& screen = *m.services().get<engine::Screen>();
        screen.width = width;
        screen.height = height;
        m.scenes().loadSceneNow("Game_myown");
        m.play(kScript);
        m.frames(frames);
    }
    std::string dressing() const {
        for (const char* name : {"DressingGold", "DressingBlue", "DressingRed", "DressingPacked"})
            if (m.shown(name)) return name;
        return {};
    }
    glm::vec3 onScreen(const glm::vec3& world) { return engine::Camera::main(m.world())->worldToScreen(world); }
    mutable match_test::MatchWorld m;
};

glm::vec3 meanAround(const engine::Image& image, glm::vec2 centre, int half) {
    glm::vec3 sum(0.f);
    int n = 0;
    for (int y = int(centre.y) - half; y <= int(centre.y) + half; ++y)
        for (int x = int(centre.x) - half; x <= int(centre.x) + half; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const glm::u8vec4 p = image.at(x, y);
            sum += glm::vec3(p.r, p.g, p.b);
            ++n;
        }
    return n ? sum / float(n) : sum;
}

float difference(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = glm::abs(a - b);
    return d.x + d.y + d.z;
}

bool inside(const engine::Image& image, const glm::vec3& p) {
    return p.z > 0.f && p.x > 8 && p.y > 8 && p.x < image.width - 8 && p.y < image.height - 8;
}

TEST(DecorScreenshot, TwoSeedsShowTwoDressingsAndTheCrowdCheers) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script runs this under Xvfb)";
    const Shots a = takeShots(3);
    ASSERT_GT(a.first.width, 0) << a.output;
    ASSERT_GT(a.second.width, 0) << a.output;
    Twin twinA(3, a.first.width, a.first.height, kFirstShot);
    // The next seed that dresses the arena differently.
    std::uint64_t seedB = 4;
    for (; seedB < 40; ++seedB)
        if (Twin(seedB, a.first.width, a.first.height).dressing() != twinA.dressing()) break;
    const Twin twinB(seedB, a.first.width, a.first.height);
    ASSERT_NE(twinA.dressing(), twinB.dressing());
    const Shots b = takeShots(seedB);
    ASSERT_GT(b.first.width, 0) << b.output;

    // The dressing's wrap on the boards behind the ring, between the fighters and beyond the
    // on-screen controls: its colour tells the dressings apart.
    const float scale = static_cast<float>(a.first.height) / 720.f;
    int compared = 0;
    for (float x : {-9.f, -0.4f, 0.4f, 9.f}) {
        const glm::vec3 p = twinA.onScreen({x, -0.3f, -6.45f});
        if (!inside(a.first, p)) continue;
        const glm::vec3 colourA = meanAround(a.first, {p.x, p.y}, int(2 * scale));
        const glm::vec3 colourB = meanAround(b.first, {p.x, p.y}, int(2 * scale));
        EXPECT_GT(difference(colourA, colourB), 60.f) << twinA.dressing() << " and " << twinB.dressing()
                                                      << ": the boards at x " << x << ", on screen at " << p.x << ","
                                                      << p.y;
        ++compared;
    }
    EXPECT_GE(compared, 2) << "the boards in view";

    // The crowd behind the ring cheers: a tenth of a second later its pictures have moved on,
    // while the wall above it, like the camera, stands still.
    float crowdChange = 0.f, wallChange = 0.f;
    for (float x : {-8.f, 0.f, 8.f}) {
        const glm::vec3 crowd = twinA.onScreen({x + 1.f, 3.4f, -13.f});
        const glm::vec3 wall = twinA.onScreen({x, 8.4f, -15.2f});
        ASSERT_TRUE(inside(a.first, crowd)) << "crowd at x " << x;
        crowdChange += difference(meanAround(a.first, {crowd.x, crowd.y}, int(12 * scale)),
                                  meanAround(a.second, {crowd.x, crowd.y}, int(12 * scale)));
        if (inside(a.first, wall))
            wallChange += difference(meanAround(a.first, {wall.x, wall.y}, int(6 * scale)),
                                     meanAround(a.second, {wall.x, wall.y}, int(6 * scale)));
    }
    EXPECT_GT(crowdChange, 12.f) << "the crowd's frames change";
    EXPECT_LT(wallChange, 3.f) << "the rest of the hall does not";
}

}  // namespace
}  // namespace decor_test
