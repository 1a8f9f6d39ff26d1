// Capes as cloth: the sheet on its own (it settles, it never flips over its top), a shipped
// caped fighter's model driven through its clips and moves (the cloth stays out of the body it
// is drawn on, trails when running, lies on the canvas after a knockdown, allocates nothing),
// and the fighter file's cape section (a bad one is refused by file and field).
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CapeCloth.h"
#include "game/core/ClothSheet.h"
#include "game/core/FighterCatalog.h"
#include "tests/engine/render/AllocationCounter.h"
#include "tests/game/fighters/FighterAssets.h"
#include "tests/support/GameWorld.h"

namespace {

using engine::Json;
// Moves given as a speed are multiplied by this to get the distance for one frame: 3.2 metres a
// second becomes about 0.053 metres.
constexpr double kFrame = 1.0 / 60.0;

// The top edge is 0.24 wide and lies 0.13 behind the frame's origin, so negative z is the back.
// The sheet widens to 0.45 at the hem. Fields not set here keep the defaults of ClothShape.
game::ClothShape testShape() {
    game::ClothShape shape;
    shape.topLeft = {-0.12f, 0.f, -0.13f};
    shape.topRight = {0.12f, 0.f, -0.13f};
    shape.length = 0.8f;
    shape.bottomWidth = 0.45f;
    return shape;
}

// The sheet's point in its frame, with the top of its column.
struct LocalPoint {
    glm::vec3 local;
    glm::vec3 top;
};

std::vector<LocalPoint> inFrame(const game::ClothSheet& sheet, const game::ClothFrame& frame) {
    std::vector<LocalPoint> out;
    // Starts at row 1 because row 0 is the top edge itself, against which the other points are
    // measured.
    for (int r = 1; r < sheet.rows(); ++r)
        for (int c = 0; c < sheet.columns(); ++c) out.push_back({frame.toLocal(sheet.point(r, c)), sheet.topLocal(c)});
    return out;
}

TEST(ClothSheet, SettlesWhenItsBoneStopsMoving) {
    game::ClothSheet sheet;
    game::ClothFrame frame{{0.f, 1.5f, 0.f}};
    sheet.setup(testShape(), frame);
    // A second of shaking from side to side, then still.
    for (int i = 0; i < 60; ++i) {
        // At 0.4 radians a step one swing takes about 16 steps, so the second holds almost four of
        // them, each reaching 0.25 to either side.
        frame.origin.x = 0.25f * std::sin(static_cast<float>(i) * 0.4f);
        sheet.step(frame, {}, std::nullopt);
    }
    std::vector<float> energy;
    for (int i = 0; i < 600; ++i) {
        sheet.step(frame, {}, std::nullopt);
        // Samples at steps 59, 119 and so on up to 599, ten in all. The first is taken when the
        // bone has already been still for a second.
        if (i % 60 == 59) energy.push_back(sheet.motionEnergy());
    }
    // The first sample must still show clear motion, or the decay below would prove nothing. As it
    // is above 1e-3, one hundredth of it is above 1e-5, and the fixed limit is the stricter of the
    // two.
    EXPECT_GT(energy.front(), 1e-3f) << "the shaking did not move the cloth";
    EXPECT_LT(energy.back(), energy.front() * 0.01f);
    EXPECT_LT(energy.back(), 1e-5f);
    // At rest it hangs straight down from its top, about its length.
    const float hemMiddle = (sheet.point(sheet.rows() - 1, 2) - frame.origin).y;
    EXPECT_NEAR(hemMiddle, -testShape().length, 0.05f);
    // Compared with the frame and not with 0, because the bone stopped off centre: the last
    // shaking step left it at 0.25 * sin(23.6), about -0.25.
    EXPECT_NEAR(sheet.point(sheet.rows() - 1, 2).x, frame.origin.x, 0.01f);
}

// Moves that would throw a cape over the head or round to the chest: it stays behind and
// below its top edge however the bone moves, and hangs again afterwards.
TEST(ClothSheet, NeverRisesOverItsTopOrComesRoundToTheFront) {
    struct Move {
        const char* what;
        std::function<game::ClothFrame(int step)> frame;
    };
    // The drop follows 15 t², an acceleration of 30, about three times gravity, so the cloth
    // cannot keep up by falling. Thirty steps of 0.21 radians make 6.3, just over one full turn,
    // and thirty of 0.35 make more than one and a half.
    const std::vector<Move> moves = {
        {"dropping faster than it falls", [](int i) {
             const float t = static_cast<float>(i) / 60.f;
             return game::ClothFrame{{0.f, 3.f - 15.f * t * t, 0.f}};
         }},
        {"a somersault", [](int i) {
             return game::ClothFrame{{0.f, 1.5f, 0.f}, glm::angleAxis(static_cast<float>(i) * 0.21f, glm::vec3(1.f, 0.f, 0.f))};
         }},
        {"running backwards", [](int i) { return game::ClothFrame{{0.f, 1.5f, 0.12f * static_cast<float>(i)}}; }},
        {"spinning on the spot", [](int i) {
             return game::ClothFrame{{0.f, 1.5f, 0.f}, glm::angleAxis(static_cast<float>(i) * 0.35f, glm::vec3(0.f, 1.f, 0.f))};
         }},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        game::ClothSheet sheet;
        sheet.setup(testShape(), move.frame(0));
        for (int i = 1; i <= 30; ++i) {
            const game::ClothFrame frame = move.frame(i);
            sheet.step(frame, {}, std::nullopt);
            // The limits hold in the bone's own frame, so they turn with it: in the middle of the
            // somersault "above the top" points downwards in the world. The rise is measured from
            // the top of each column, the forward limit from the frame's origin.
            for (const LocalPoint& p : inFrame(sheet, frame)) {
                ASSERT_LE(p.local.y, p.top.y + sheet.shape().maxRise + 1e-4f) << "step " << i;
                ASSERT_LE(p.local.z, sheet.shape().maxForward + 1e-4f) << "step " << i;
            }
        }
        // Every move ends practically upright, the somersault having come round once, so down in
        // this frame is also down in the world and the hem's height can be read locally.
        const game::ClothFrame still = move.frame(30);
        for (int i = 0; i < 240; ++i) sheet.step(still, {}, std::nullopt);
        const glm::vec3 hem = still.toLocal(sheet.point(sheet.rows() - 1, 2));
        // After four seconds the hem must be at least 0.48 below the origin, 60 percent of the
        // length. This asks for hanging again, not for complete rest.
        EXPECT_LT(hem.y, -0.6f * testShape().length) << "it does not hang down again";
    }
}

// A caped fighter's model on a floor, animated by the fighter's controller and moved as the
// fighter's body would move it.
class CapedModel : public ::testing::Test {
protected:
    void SetUp() override {
        // One metre thick with its centre at -0.5, so the surface lies at y = 0. The jump and the
        // knockdown checks rely on that height.
        game.box("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}, engine::layer::Environment);
        model = &game.spawn("FighterModel_SuperheroCrimson", glm::vec3(0.f));
        animator = &model->addComponent<engine::Animator>();
        ASSERT_TRUE(animator->setController("PlayerFighter"));
        cape = model->componentInChildren<game::CapeCloth>();
        ASSERT_NE(cape, nullptr);
        // The body drawn; not the cape, nor its collar (of its colour), which sits over its top edge.
        const glm::vec4 capeColour = cape->object().component<engine::MeshRenderer>()->material.color;
        // Parts are told apart by exact colour, so any part painted in the cape's colour is left
        // out of the body and is not checked against the cloth.
        for (engine::MeshRenderer* part : model->componentsInChildren<engine::MeshRenderer>())
            if (part->object().name() != "Cape" && part->object().name() != "BlobShadow" &&
                part->material.color != capeColour)
                body.push_back(part);
        chest = model->findDescendant("Root/Lift/Hips/Spine/Chest");
        ASSERT_NE(chest, nullptr);
        // Must come after body is filled, since run() checks the cloth against it every frame and
        // would have nothing to check with an empty list.
        run(30);  // started and hanging
    }

    // Runs frames, moving the model by `move` (metres this frame) and checking the cloth each frame.
    void run(int frames, const std::function<glm::vec3(int)>& move = {}) {
        for (int i = 0; i < frames; ++i) {
            // The model moves before the frame is run, so the cloth reacts to the new position in
            // that same frame and is checked against it.
            if (move) model->transform().translate(move(i));
            game.frame(kFrame);
            checkOutsideBody();
        }
    }

    // Whether a point is inside one of the model's solid parts, made smaller by `inset` (the
    // cloth keeps out of rounder shapes than the boxes and cylinders drawn).
    static glm::mat4 toPart(const engine::MeshRenderer& part) {
        // Takes a world point into the part's own space, with the part's centre at the origin and
        // its rotation undone. The inverse also removes the object's scale, so the result can be
        // compared with the unscaled size of the part.
        return glm::inverse(part.transform().worldMatrix() * glm::translate(glm::mat4(1.f), part.center) *
                            glm::mat4_cast(part.rotation));
    }
    static bool insidePart(const engine::MeshRenderer& part, const glm::mat4& toPart, const glm::vec3& p, float inset) {
        const glm::vec3 q = glm::vec3(toPart * glm::vec4(p, 1.f));
        // Half the size, shrunk by the inset: a part 0.2 wide with an inset of 0.15 reaches 0.085
        // from its centre. Cloth lying in the outer 15 percent is therefore accepted.
        const glm::vec3 e = part.size * (0.5f * (1.f - inset));
        switch (part.shape) {
            case engine::Shape::Box: return glm::all(glm::lessThan(glm::abs(q), e));
            // Dividing by the half sizes turns an ellipsoid into a unit sphere, so a stretched
            // sphere is tested correctly too.
            case engine::Shape::Sphere: return glm::dot(q / e, q / e) < 1.f;
            case engine::Shape::Cylinder: return (q.x * q.x) / (e.x * e.x) + (q.z * q.z) / (e.z * e.z) < 1.f && std::abs(q.y) < e.y;
            case engine::Shape::Capsule: {
                // Measures the distance to the nearest point of the capsule's core line. With half
                // sizes 0.1, 0.3, 0.1 the radius is 0.1 and the core runs from -0.2 to 0.2. A
                // capsule shorter than its width gets a core of length 0 and is tested as a
                // sphere.
                const float r = std::min(e.x, e.z);
                const float reach = std::max(0.f, e.y - r);
                return glm::length(q - glm::vec3(0.f, std::clamp(q.y, -reach, reach), 0.f)) < r;
            }
            default: return false;
        }
    }

    // Every point below the top row, and the middle of every quad between them, is outside the
    // fighter's drawn body.
    void checkOutsideBody() {
        const game::ClothSheet& s = cape->sheet();
        std::vector<glm::vec3> probes;
        for (int r = 1; r < s.rows(); ++r)
            for (int c = 0; c < s.columns(); ++c) {
                probes.push_back(s.point(r, c));
                // The middle of a quad is probed as well, because a narrow part can poke through
                // between four points that are all outside it.
                if (r + 1 < s.rows() && c + 1 < s.columns())
                    probes.push_back((s.point(r, c) + s.point(r, c + 1) + s.point(r + 1, c) + s.point(r + 1, c + 1)) * 0.25f);
            }
        // One matrix for each part and call, in the same order as body, so the inverse is not
        // worked out again for every probe.
        std::vector<glm::mat4> places;
        for (const engine::MeshRenderer* part : body) places.push_back(toPart(*part));
        for (const glm::vec3& p : probes)
            for (std::size_t i = 0; i < body.size(); ++i)
                if (const engine::MeshRenderer* part = body[i]; insidePart(*part, places[i], p, 0.15f)) {
                    ADD_FAILURE() << "cloth inside " << part->object().name() << " at (" << p.x << ", " << p.y << ", "
                                  << p.z << "), state " << animator->currentStateName();
                    // The first hit ends the check for this frame, which keeps a cape stuck in the
                    // body from reporting every point of it.
                    return;
                }
    }

    glm::vec3 hemMiddle() const {
        const game::ClothSheet& s = cape->sheet();
        return s.point(s.rows() - 1, s.columns() / 2);
    }
    // How far the hem is behind the chest, along the model's back.
    float hemBehind() const { return glm::dot(hemMiddle() - chest->transform().position(), -model->transform().forward()); }

    // Owns everything the pointers below refer to. They are found once in SetUp() and stay valid
    // for as long as this world keeps the model.
    game_test::GameWorld game{game_test::GameWorldBuilder().physics().animation()};
    engine::Object* model = nullptr;
    engine::Object* chest = nullptr;
    engine::Animator* animator = nullptr;
    game::CapeCloth* cape = nullptr;
    std::vector<const engine::MeshRenderer*> body;
};

TEST_F(CapedModel, StaysOutOfTheBodyTrailsWhenRunningAndLiesOnTheCanvasAfterAKnockdown) {
    const glm::vec3 forward = model->transform().forward();
    {
        SCOPED_TRACE("standing still");
        // With the animator off the pose does not change, so whatever motion is left belongs to
        // the cloth alone.
        animator->setEnabled(false);
        run(60);
        const float early = cape->sheet().motionEnergy();
        run(300);
        EXPECT_LT(cape->sheet().motionEnergy(), early * 0.01f);
        EXPECT_LT(cape->sheet().motionEnergy(), 1e-5f) << "on a still body the cape does not come to rest";
        animator->setEnabled(true);
    }
    animator->play("Idle");
    run(120);
    // The baseline for the walk. The hem already hangs some way behind the chest in the idle pose,
    // so trailing means exceeding this distance and not just being behind.
    const float restBehind = hemBehind();

    {
        SCOPED_TRACE("walking");
        animator->play("Walk");
        run(90, [&](int) { return forward * static_cast<float>(3.2 * kFrame); });
        EXPECT_GT(hemBehind(), restBehind + 0.08f) << "the cape does not trail";
    }
    {
        SCOPED_TRACE("punching and kicking");
        for (const char* blow : {"Punch1", "Punch2", "Punch3", "Kick1", "Kick2"}) {
            animator->play(blow);
            // Nothing is asserted here directly. The test lies in run(), which checks in each of
            // the 30 frames that the limbs and the cloth stay apart.
            run(30);
        }
    }
    {
        SCOPED_TRACE("jumping");
        animator->play("JumpUp");
        // run() wants the distance for each frame, while the jump is computed as a height, so the
        // previous height is kept and subtracted.
        float lift = 0.f;
        run(92, [&](int i) {
            const float t = static_cast<float>((i + 1) * kFrame);
            // Leaving the floor at 7.5, the jump lasts 2 * 7.5 / 9.81, about 1.53 seconds or just
            // under 92 frames. In the last of them the formula falls below zero, and the clamp
            // lands the model on the floor.
            const float height = std::max(0.f, 7.5f * t - 0.5f * 9.81f * t * t);
            const float up = height - lift;
            lift = height;
            return glm::vec3(0.f, up, 0.f) + forward * static_cast<float>(1.5 * kFrame);
        });
        // Summing many small steps can leave a rounding remainder in the height, so the model is
        // put exactly on the floor before the next moves.
        model->transform().setPosition({model->transform().position().x, 0.f, model->transform().position().z});
        animator->play("Idle");
        run(30);
    }
    {
        SCOPED_TRACE("knocked down");
        animator->crossFade("KnockDownFall", 0.15f);
        // Pushed back 1.8 metres in 36 frames while falling, then left for two and a half seconds
        // to come to rest before the hem is measured.
        run(36, [&](int) { return -forward * static_cast<float>(3.0 * kFrame); });
        run(150);
        EXPECT_LT(hemMiddle().y, 0.15f) << "the cape does not lie on the canvas";
        EXPECT_GE(hemMiddle().y, 0.f) << "the cape went through the canvas";
        animator->crossFade("StandUp", 0.15f);
        run(90);
    }
}

TEST_F(CapedModel, ItsFramesAllocateNothingAndMoveTheDrawnSheet) {
    animator->play("Walk");
    // Lets first-time work such as creating buffers happen before the counting starts. What is
    // tested is the running state.
    run(30);
    auto* renderer = cape->object().component<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->mesh(), nullptr);
    const std::uint32_t revision = renderer->mesh()->revision;
    const glm::vec3 before = renderer->mesh()->vertices.back().position;
    int allocations = 0;
    {
        AllocationCounter counter;
        // Calls game.frame() and not run(), whose body check builds vectors and would be counted.
        // The total is read inside the scope, before any of the test macros get a chance to
        // allocate.
        for (int i = 0; i < 120; ++i) game.frame(kFrame);
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0);
    // Exactly one step a frame: a smaller number would mean frames whose new shape was not
    // announced, a larger one repeated updates.
    EXPECT_EQ(renderer->mesh()->revision, revision + 120) << "the drawn sheet is not told every frame";
    EXPECT_NE(renderer->mesh()->vertices.back().position, before);
}

// The level list repaints a cape as it repaints the fighter's parts.
TEST(CapeCloth, ALevelsPartColoursRepaintTheCape) {
    game_test::GameWorld game;
    const auto& catalog = game::FighterCatalog::of(game.resources());
    // The last argument lets the parser skip comments, which plain JSON does not allow.
    const Json levels = Json::parse(fighters_test::FighterAssets::shipped("levels.json"), nullptr, true, true);
    for (int level = 0; level < static_cast<int>(levels["levels"].size()); ++level) {
        const Json& entry = levels["levels"][static_cast<std::size_t>(level)];
        const game::FighterEntry* worn = catalog.find(entry["fighter"].get<std::string>());
        ASSERT_NE(worn, nullptr);
        const Json fighter = Json::parse(fighters_test::FighterAssets::shipped(worn->folder + "/fighter.json"));
        if (!fighter.contains("cape") || !entry.contains("partColours")) continue;
        // partColours maps a fighter's original colour to its replacement, so the cape's own
        // colour is the key to look up. Levels that leave this colour alone say nothing about the
        // cape and are passed over.
        const std::string own = fighter["cape"]["colour"];
        if (!entry["partColours"].contains(own)) continue;
        SCOPED_TRACE("level " + std::to_string(level));
        engine::Object* model = game.objects().instantiate("FighterModel_Level" + std::to_string(level),
                                                           glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        ASSERT_NE(model, nullptr);
        engine::Object* capeObject = model->findChild("Cape");
        ASSERT_NE(capeObject, nullptr);
        const glm::vec4 colour = capeObject->component<engine::MeshRenderer>()->material.color;
        const std::string wanted = entry["partColours"][own];
        // The text has the form #RRGGBB, so red starts at index 1 and green at index 3. For
        // example, "80" gives 128 / 255, about 0.5. The tolerance is a little over two steps of 1
        // / 255.
        EXPECT_NEAR(colour.r, std::stoi(wanted.substr(1, 2), nullptr, 16) / 255.f, 0.01f) << wanted;
        EXPECT_NEAR(colour.g, std::stoi(wanted.substr(3, 2), nullptr, 16) / 255.f, 0.01f) << wanted;
        return;
    }
    // Reached when no level fits the conditions above. Failing here keeps the test from passing
    // without a check once the shipped levels change.
    FAIL() << "no level repaints a caped fighter's cape";
}

TEST(CapeCloth, ABadCapeIsOneErrorNamingTheFileAndTheField) {
    struct Bad {
        const char* what;
        std::function<void(Json&)> change;
        // A part of the expected message. Some cases name just the field, others the reason as
        // well, so changing the wording of an error can break those.
        std::string field;
    };
    const std::vector<Bad> bads = {
        {"unknown bone", [](Json& c) { c["bone"] = "Cloak"; }, "field 'cape.bone': the skeleton has no bone named \"Cloak\""},
        {"no width at the top", [](Json& c) { c["right"] = c["left"]; }, "field 'cape.right'"},
        {"missing length", [](Json& c) { c.erase("length"); }, "field 'cape.length': missing"},
        {"too many rows", [](Json& c) { c["rows"] = 40; }, "field 'cape.rows': expected 3 to 16"},
        {"misspelt field", [](Json& c) { c["stifness"] = 0.5; }, "field 'cape.stifness': not a field of this record"},
        {"not a colour", [](Json& c) { c["colour"] = "red"; }, "field 'cape.colour'"},
        {"not a point", [](Json& c) { c["left"] = Json::array({0, 1}); }, "field 'cape.left': expected three numbers"},
    };
    for (const Bad& bad : bads) {
        SCOPED_TRACE(bad.what);
        fighters_test::FighterAssets assets;
        // Each case starts from a shipped fighter that loads and changes one thing, so the error
        // found can only stem from that change. The new id keeps it from clashing with the
        // original.
        Json file = Json::parse(fighters_test::FighterAssets::shipped("Crimson/fighter.json"));
        file["id"] = "Intruder";
        bad.change(file["cape"]);
        assets.write("Intruder", file.dump());
        engine::LogCapture log;
        game_test::GameWorld game(game_test::GameWorldBuilder().assets(assets.root()));
        const auto& catalog = game::FighterCatalog::of(game.resources());
        // One mistake must give one error, without further ones following from it.
        ASSERT_EQ(catalog.errors().size(), 1u);
        const std::string& error = catalog.errors().front();
        EXPECT_NE(error.find("fighters/Intruder/fighter.json"), std::string::npos) << error;
        EXPECT_NE(error.find(bad.field), std::string::npos) << error;
        EXPECT_EQ(catalog.find("Intruder"), nullptr);
        // The refused fighter is missing from the catalog, but the others still load: one bad file
        // must not take the rest down with it.
        EXPECT_NE(catalog.find("SuperheroCrimson"), nullptr);
    }
}

}  // namespace
