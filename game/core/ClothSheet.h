#pragma once
// A sheet of cloth hung by its top row: a small grid of points moved by position Verlet at a
// fixed step, held near their rest distances by links across, down, diagonally and over two
// points (the sheet's stiffness), pushed out of a few body capsules, off the floor, and kept
// behind and below where it hangs from. Plain data; nothing is allocated after setup.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

// A bone's place in the world: the frame the sheet hangs from and its limits are set in.
struct ClothFrame {
    glm::vec3 origin{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};

    glm::vec3 toWorld(const glm::vec3& local) const { return origin + rotation * local; }
    glm::vec3 toLocal(const glm::vec3& world) const { return glm::conjugate(rotation) * (world - origin); }
};

// A round-ended cylinder of the body the cloth keeps out of (a == b: a sphere).
struct ClothCapsule {
    glm::vec3 a{0.f};
    glm::vec3 b{0.f};
    float radius = 0.f;
};

struct ClothShape {
    glm::vec3 topLeft{0.f};   // where the top row starts and ends, in the hanging frame
    glm::vec3 topRight{0.f};
    float bottomWidth = 0.5f;  // across the hem
    float length = 0.8f;       // from the top row to the hem
    int columns = 5;
    int rows = 8;
    float stiffness = 0.5f;  // 0 hangs like silk, 1 keeps its shape like felt
    float damping = 0.03f;   // share of its speed a point loses each step (air drag)
    float thickness = 0.015f;
    // How far a point may rise above its column's top (in the hanging frame's up), and how far
    // forward it may come: the cloth never flips over the head or wraps round to the front.
    float maxRise = 0.f;
    float maxForward = 0.05f;
};

class ClothSheet {
public:
    static constexpr float kStep = 1.f / 60.f;
    static constexpr int kIterations = 4;
    static constexpr std::size_t kMaxBodyParts = 24;  // capsules beyond these are not looked at

    // Sizes the sheet for `shape` (the only allocation) and hangs it straight from `frame`.
    void setup(const ClothShape& shape, const ClothFrame& frame);
    bool ready() const { return !points_.empty(); }

    // Hangs the sheet straight down from `frame` at rest (start, or after a jump cut).
    void reset(const ClothFrame& frame);

    // One fixed step: the top row follows `frame`; the rest falls, swings and settles, keeps
    // out of `body` and above `floor` (when there is one).
    void step(const ClothFrame& frame, std::span<const ClothCapsule> body, std::optional<float> floor);

    // Without a step: the top row follows `frame` and the rest is pushed out of `body` (a
    // frame shorter than a step still shows no cloth inside the body).
    void keepClear(const ClothFrame& frame, std::span<const ClothCapsule> body);

    int columns() const { return shape_.columns; }
    int rows() const { return shape_.rows; }
    const ClothShape& shape() const { return shape_; }
    std::span<const glm::vec3> points() const { return points_; }
    const glm::vec3& point(int row, int column) const { return points_[index(row, column)]; }
    // Where a column's top point hangs, in the frame.
    glm::vec3 topLocal(int column) const;
    // The sheet's kinetic energy per unit mass of a point, from the last step's motion.
    float motionEnergy() const;

private:
    struct Link {
        std::uint16_t a;
        std::uint16_t b;
        float rest;
        float stiffness;
    };

    int index(int row, int column) const { return row * shape_.columns + column; }
    glm::vec3 restLocal(int row, int column) const;
    void addLink(int a, int b, float stiffness);
    void solveLinks();
    void keepInLimits(const ClothFrame& frame);
    void pinTop(const ClothFrame& frame);
    void keepOutOf(std::span<const ClothCapsule> body, const glm::vec3& away);
    void keepAbove(float floor);

    ClothShape shape_;
    std::vector<glm::vec3> points_;
    std::vector<glm::vec3> previous_;
    std::vector<Link> links_;
};

}  // namespace game
