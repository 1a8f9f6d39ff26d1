/*
 * Builds the triangles for an image in three steps: fit the rectangle to the sprite's proportions
 * if asked, choose the shape from the fill method, and append vertices to the caller's list.
 * Shapes are described in a unit square, and a single mapping turns each point into both a pixel
 * position and a texture coordinate. A partial fill therefore cuts the sprite off instead of
 * squeezing it.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/ui/UiImage.h"

namespace engine {
namespace {

// Points are in the image's unit square, u right and v up; `toPixels` maps them.
struct Frame {
    glm::vec2 min;  // window pixels, top left
    glm::vec2 max;
    glm::vec4 color;
    // Window y runs down while v runs up, so both outputs flip it: (0, 0) lands at the left of
    // max.y with texture coordinate (0, 1), the sprite's bottom left.
    UiVertex vertex(glm::vec2 p) const {
        return {{min.x + p.x * (max.x - min.x), max.y - p.y * (max.y - min.y)}, {p.x, 1.f - p.y}, color};
    }
};

// Takes the bottom left and top right corners; the two triangles share the diagonal between them.
void quad(const Frame& f, glm::vec2 a, glm::vec2 b, std::vector<UiVertex>& out) {
    const UiVertex v00 = f.vertex(a), v10 = f.vertex({b.x, a.y}), v11 = f.vertex(b), v01 = f.vertex({a.x, b.y});
    out.insert(out.end(), {v00, v10, v11, v00, v11, v01});
}

// Where a ray from the centre meets the square's edge. Dividing by the larger component stretches
// that one to 0.5: at 45 degrees d is (0.71, 0.71), t is 0.71 and the point is the corner (1, 1).
// The larger component is at least 0.71, so the division never meets zero.
glm::vec2 edgePoint(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * t;
}

// Fans triangles from the centre along the square's edge, with an extra point at each corner
// passed so that the outline stays square. A clockwise half from the bottom passes the bottom left
// and top left corners and ends at the top: three triangles covering the left half.
void pie(const Frame& f, int origin, bool clockwise, float amount, std::vector<UiVertex>& out) {
    constexpr float kTau = glm::two_pi<float>();
    constexpr std::array<float, 4> kStart{-0.25f * kTau, 0.f, 0.25f * kTau, 0.5f * kTau};  // bottom, right, top, left
    const float start = kStart[static_cast<std::size_t>(std::clamp(origin, 0, 3))];
    const float sweep = amount * kTau;
    const float dir = clockwise ? -1.f : 1.f;
    // The square's corners that the sweep passes, in the order it passes them.
    std::array<std::pair<float, glm::vec2>, 4> corners{};
    std::size_t count = 0;
    const std::array<std::pair<float, glm::vec2>, 4> all{{{0.125f * kTau, {1.f, 1.f}},
                                                          {0.375f * kTau, {0.f, 1.f}},
                                                          {0.625f * kTau, {0.f, 0.f}},
                                                          {0.875f * kTau, {1.f, 0.f}}}};
    for (const auto& [angle, corner] : all) {
        // How far the sweep travels to reach the corner. The two added turns keep fmod's input
        // positive, since the difference can be below minus one turn: from the bottom, clockwise,
        // the bottom left corner gives -0.875 + 2 = 1.125 turns, so 0.125.
        const float travelled = std::fmod(dir * (angle - start) + 2.f * kTau, kTau);
        if (travelled < sweep) corners[count++] = {travelled, corner};
    }
    // The table is in counter-clockwise order from the right, which is not the order of every
    // sweep, and the fan needs neighbours in sequence.
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && corners[j].first < corners[j - 1].first; --j) std::swap(corners[j], corners[j - 1]);
    const glm::vec2 centre(0.5f);
    glm::vec2 previous = edgePoint(start);
    auto fan = [&](glm::vec2 next) {
        out.insert(out.end(), {f.vertex(centre), f.vertex(previous), f.vertex(next)});
        previous = next;
    };
    for (std::size_t i = 0; i < count; ++i) fan(corners[i].second);
    fan(edgePoint(start + dir * sweep));
}

}  // namespace

void imageTriangles(const UiImage& image, glm::vec2 min, glm::vec2 max, glm::vec4 color, std::vector<UiVertex>& out) {
    if (image.preserveAspect) {
        // An unknown aspect (0) or an empty rectangle skips the fit, which also keeps the
        // divisions below away from zero.
        if (const float aspect = image.spriteAspect(); aspect > 0.f && max.x > min.x && max.y > min.y) {
            const glm::vec2 size = max - min;
            const glm::vec2 centre = (min + max) * 0.5f;
            // A square sprite in a 200 by 100 rectangle becomes 100 by 100, leaving 50 pixels free
            // on each side.
            const glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y)
                                                              : glm::vec2(size.x, size.x / aspect);
            min = centre - fitted * 0.5f;
            max = centre + fitted * 0.5f;
        }
    }
    const Frame f{min, max, color};
    const float amount = std::clamp(image.fillAmount, 0.f, 1.f);
    switch (image.fillMethod) {
        case FillMethod::None: quad(f, {0.f, 0.f}, {1.f, 1.f}, out); return;
        case FillMethod::Horizontal:
            if (amount <= 0.f) return;
            // An amount of 0.25 here shows the sprite's right quarter, u from 0.75 to 1. An origin
            // other than 1 fills from the left.
            if (image.fillOrigin == 1) quad(f, {1.f - amount, 0.f}, {1.f, 1.f}, out);
            else quad(f, {0.f, 0.f}, {amount, 1.f}, out);
            return;
        case FillMethod::Vertical:
            if (amount <= 0.f) return;
            if (image.fillOrigin == 1) quad(f, {0.f, 1.f - amount}, {1.f, 1.f}, out);
            else quad(f, {0.f, 0.f}, {1.f, amount}, out);
            return;
        case FillMethod::Radial360:
            // Without this, the pie would still append one triangle of no area.
            if (amount <= 0.f) return;
            pie(f, image.fillOrigin, image.fillClockwise, amount, out);
            return;
    }
}

}  // namespace engine
