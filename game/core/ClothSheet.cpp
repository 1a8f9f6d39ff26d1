/*
 * Simulates cloth as a grid of points stored row by row, with speed held as the difference between
 * points_ and previous_. setup comes first: it builds the grid and its distance links and lays the
 * points at rest. step then pins the top row to the given frame, moves the other points and
 * corrects them repeatedly against links, limits, floor and body. keepClear only pins the top row
 * and pushes points out of the body, without advancing time.
 */
#include "game/core/ClothSheet.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

constexpr glm::vec3 kGravity{0.f, -9.81f, 0.f};
// Share of a point's sliding speed the floor takes each step: cloth lies where it lands.
constexpr float kFloorGrip = 0.6f;

glm::vec3 closestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // A segment with no length is treated as a point, which avoids dividing by zero.
    if (lengthSquared < 1e-12f) return a;
    const float t = std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.f, 1.f);
    return a + ab * t;
}

}  // namespace

glm::vec3 ClothSheet::topLocal(int column) const {
    const float u = shape_.columns > 1 ? static_cast<float>(column) / static_cast<float>(shape_.columns - 1) : 0.5f;
    return shape_.topLeft + (shape_.topRight - shape_.topLeft) * u;
}

glm::vec3 ClothSheet::restLocal(int row, int column) const {
    const float t = static_cast<float>(row) / static_cast<float>(shape_.rows - 1);
    const float u = shape_.columns > 1 ? static_cast<float>(column) / static_cast<float>(shape_.columns - 1) : 0.5f;
    const glm::vec3 across = shape_.topRight - shape_.topLeft;
    const float topWidth = glm::length(across);
    const glm::vec3 side = topWidth > 1e-6f ? across / topWidth : glm::vec3(1.f, 0.f, 0.f);
    // The sheet widens evenly from the top row's width to the hem's.
    const float spread = (u - 0.5f) * (shape_.bottomWidth - topWidth) * t;
    return topLocal(column) + side * spread + glm::vec3(0.f, -shape_.length * t, 0.f);
}

// The rest length stays 0 until setup fills it in. Indices are stored in 16 bits, so a grid may
// hold at most 65536 points.
void ClothSheet::addLink(int a, int b, float stiffness) {
    links_.push_back({static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), 0.f, stiffness});
}

void ClothSheet::setup(const ClothShape& shape, const ClothFrame& frame) {
    shape_ = shape;
    shape_.columns = std::max(shape_.columns, 2);
    shape_.rows = std::max(shape_.rows, 2);
    const int count = shape_.columns * shape_.rows;
    points_.assign(static_cast<std::size_t>(count), glm::vec3(0.f));
    previous_.assign(static_cast<std::size_t>(count), glm::vec3(0.f));
    links_.clear();
    const float stiff = std::clamp(shape_.stiffness, 0.f, 1.f);
    // Stiffness changes only the diagonal and two-apart links: 0.5 gives shear 0.45 and bend 0.4.
    // Links between direct neighbours keep full strength, so soft cloth folds more easily but
    // resists stretching just as much.
    const float shear = 0.15f + 0.6f * stiff;
    const float bend = 0.05f + 0.7f * stiff;
    for (int r = 0; r < shape_.rows; ++r)
        for (int c = 0; c < shape_.columns; ++c) {
            const int i = index(r, c);
            if (c + 1 < shape_.columns) addLink(i, index(r, c + 1), 1.f);
            if (r + 1 < shape_.rows) addLink(i, index(r + 1, c), 1.f);
            if (r + 1 < shape_.rows && c + 1 < shape_.columns) {
                addLink(i, index(r + 1, c + 1), shear);
                addLink(index(r, c + 1), index(r + 1, c), shear);
            }
            if (r + 2 < shape_.rows) addLink(i, index(r + 2, c), bend);
            if (c + 2 < shape_.columns) addLink(i, index(r, c + 2), bend);
        }
    // Rest lengths from the straight-hanging shape (frame-independent).
    for (Link& link : links_) {
        // Row and column come back out of the index: with 5 columns, point 13 is row 2, column 3.
        const glm::vec3 a = restLocal(link.a / shape_.columns, link.a % shape_.columns);
        const glm::vec3 b = restLocal(link.b / shape_.columns, link.b % shape_.columns);
        link.rest = glm::length(b - a);
    }
    reset(frame);
}

void ClothSheet::reset(const ClothFrame& frame) {
    for (int r = 0; r < shape_.rows; ++r)
        for (int c = 0; c < shape_.columns; ++c) {
            const auto i = static_cast<std::size_t>(index(r, c));
            // Equal current and previous places mean no speed, so the sheet starts at rest.
            points_[i] = previous_[i] = frame.toWorld(restLocal(r, c));
        }
}

// Moves the ends of each link towards its rest length, one link after another, so later links see
// the earlier corrections. One pass leaves some error, which is why step repeats it.
void ClothSheet::solveLinks() {
    const int pinned = shape_.columns;  // the top row hangs on the bone
    for (const Link& link : links_) {
        const float wa = link.a < pinned ? 0.f : 1.f;
        const float wb = link.b < pinned ? 0.f : 1.f;
        if (wa + wb == 0.f) continue;
        glm::vec3& a = points_[link.a];
        glm::vec3& b = points_[link.b];
        const glm::vec3 d = b - a;
        const float length = glm::length(d);
        if (length < 1e-7f) continue;
        // A link of rest 0.10 stretched to 0.12 at stiffness 1 moves two free ends 0.01 each; if
        // one end is pinned, the other takes the whole 0.02. A link that is too short gives a
        // negative factor and pushes its ends apart.
        const glm::vec3 correction = d * ((length - link.rest) / length * link.stiffness / (wa + wb));
        a += correction * wa;
        b -= correction * wb;
    }
}

// Works in the bone's space, so the limits turn with the wearer: a point may rise at most maxRise
// above the top of its own column and go no further than maxForward along z.
void ClothSheet::keepInLimits(const ClothFrame& frame) {
    for (int i = shape_.columns; i < static_cast<int>(points_.size()); ++i) {
        glm::vec3 local = frame.toLocal(points_[static_cast<std::size_t>(i)]);
        const glm::vec3 top = topLocal(i % shape_.columns);
        const float highest = top.y + shape_.maxRise;
        bool moved = false;
        if (local.y > highest) {
            local.y = highest;
            moved = true;
        }
        if (local.z > shape_.maxForward) {
            local.z = shape_.maxForward;
            moved = true;
        }
        if (moved) points_[static_cast<std::size_t>(i)] = frame.toWorld(local);
    }
}

void ClothSheet::keepOutOf(std::span<const ClothCapsule> body, const glm::vec3& away) {
    // Each capsule's box, grown by its reach: most points are far from most capsules.
    std::array<glm::vec3, kMaxBodyParts> low, high;
    // Capsules beyond kMaxBodyParts are ignored, as the box arrays have that fixed size.
    const std::size_t parts = std::min(body.size(), kMaxBodyParts);
    for (std::size_t k = 0; k < parts; ++k) {
        const float reach = body[k].radius + shape_.thickness;
        low[k] = glm::min(body[k].a, body[k].b) - glm::vec3(reach);
        high[k] = glm::max(body[k].a, body[k].b) + glm::vec3(reach);
    }
    // Where capsules meet, leaving one can enter the next: a point takes the deepest first
    // and looks again, a few times.
    constexpr int kPasses = 3;
    for (std::size_t i = static_cast<std::size_t>(shape_.columns); i < points_.size(); ++i) {
        glm::vec3& p = points_[i];
        for (int pass = 0; pass < kPasses; ++pass) {
            float deepest = 0.f;
            glm::vec3 out = p;
            for (std::size_t k = 0; k < parts; ++k) {
                if (p.x < low[k].x || p.y < low[k].y || p.z < low[k].z || p.x > high[k].x || p.y > high[k].y ||
                    p.z > high[k].z)
                    continue;
                const ClothCapsule& capsule = body[k];
                const float reach = capsule.radius + shape_.thickness;
                const glm::vec3 q = closestOnSegment(p, capsule.a, capsule.b);
                const glm::vec3 d = p - q;
                const float distanceSquared = glm::dot(d, d);
                if (distanceSquared >= reach * reach) continue;
                const float distance = std::sqrt(distanceSquared);
                if (reach - distance <= deepest) continue;
                deepest = reach - distance;
                // Puts the point on the capsule's surface plus the cloth's thickness. A point
                // exactly on the axis has no direction of its own, so it leaves along away.
                out = q + (distance > 1e-6f ? d / distance : away) * reach;
            }
            // deepest is still exactly 0 when no capsule holds the point, so the remaining passes
            // can be skipped.
            if (deepest == 0.f) break;
            p = out;
        }
    }
}

void ClothSheet::keepAbove(float floor) {
    const float lowest = floor + shape_.thickness;
    for (std::size_t i = static_cast<std::size_t>(shape_.columns); i < points_.size(); ++i) {
        glm::vec3& p = points_[i];
        if (p.y >= lowest) continue;
        p.y = lowest;
        // Pulling the previous place towards the current one lowers the sideways speed: a slide of
        // 0.010 a step becomes 0.004. This happens each time the point is lifted, so several times
        // in a step if it keeps sinking.
        glm::vec3& before = previous_[i];
        before.x += (p.x - before.x) * kFloorGrip;
        before.z += (p.z - before.z) * kFloorGrip;
    }
}

// Places the top row exactly on the frame. solveLinks gives these points no weight and the other
// corrections start after them, so they stay put for the rest of the step.
void ClothSheet::pinTop(const ClothFrame& frame) {
    for (int c = 0; c < shape_.columns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        previous_[i] = points_[i];
        points_[i] = frame.toWorld(topLocal(c));
    }
}

// Leaves previous_ alone for the free points, so a push out of the body counts as speed in the
// next step.
void ClothSheet::keepClear(const ClothFrame& frame, std::span<const ClothCapsule> body) {
    if (points_.empty()) return;
    pinTop(frame);
    keepOutOf(body, frame.rotation * glm::vec3(0.f, 0.f, -1.f));
}

void ClothSheet::step(const ClothFrame& frame, std::span<const ClothCapsule> body, std::optional<float> floor) {
    if (points_.empty()) return;
    pinTop(frame);
    const float keep = 1.f - std::clamp(shape_.damping, 0.f, 1.f);
    const glm::vec3 fall = kGravity * (kStep * kStep);
    for (std::size_t i = static_cast<std::size_t>(shape_.columns); i < points_.size(); ++i) {
        // This is a distance per step, not per second, so each call must stand for the same kStep.
        // Corrections made to points_ after this loop become part of the next step's velocity.
        const glm::vec3 velocity = (points_[i] - previous_[i]) * keep;
        previous_[i] = points_[i];
        points_[i] += velocity + fall;
    }
    const glm::vec3 away = frame.rotation * glm::vec3(0.f, 0.f, -1.f);
    // The links every iteration; the limits, the floor and the body (they cost the most)
    // after all but the first, and always last, so that a step ends clear of the body.
    for (int iteration = 1; iteration <= kIterations; ++iteration) {
        solveLinks();
        // With kIterations at 1, the limits, the floor and the body would be skipped altogether.
        if (iteration == 1) continue;
        keepInLimits(frame);
        if (floor) keepAbove(*floor);
        keepOutOf(body, away);
    }
}

// Mean kinetic energy of the points below the top row, each taken as mass 1: if all move at 2
// units a second, the result is 2. Dividing by kStep turns the distance per step into a speed.
float ClothSheet::motionEnergy() const {
    float sum = 0.f;
    for (std::size_t i = static_cast<std::size_t>(shape_.columns); i < points_.size(); ++i) {
        const glm::vec3 v = (points_[i] - previous_[i]) / kStep;
        sum += 0.5f * glm::dot(v, v);
    }
    const auto moving = points_.size() - static_cast<std::size_t>(shape_.columns);
    return moving ? sum / static_cast<float>(moving) : 0.f;
}

}  // namespace game
