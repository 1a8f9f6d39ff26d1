#include "game/opponents/CrowdRing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace game {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kMaxRings = 8;
constexpr int kBandSamples = 32;
// When the floor leaves no room outside the camera's cone, the places may come this close
// to the camera's line (degrees), but never onto it.
constexpr float kCrowdedBlindAngle = 25.f;

// One side of one ring: the stretch of angles (measured from the camera line) that is free.
struct Arc {
    float radius = 0.f;
    float side = 1.f;  // +1: turning from the camera line towards +angle, -1: the other way
    float lo = 0.f, hi = 0.f;
    int capacity = 0;
    int used = 0;
};

constexpr float radians(float degrees) { return degrees * kPi / 180.f; }

glm::vec2 onRing(glm::vec2 centre, float angle, float radius) {
    return centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

// The longest run of angles in [from, to] (from the camera line, on one side) whose places
// lie inside the depth band and can be reached; false when there is none.
bool freeStretch(glm::vec2 centre, float cameraAngle, float side, float radius, float from, float to,
                 const RingShape& shape, float& lo, float& hi) {
    int bestStart = -1, bestLength = 0, runStart = -1;
    for (int i = 0; i <= kBandSamples; ++i) {
        const float psi = from + (to - from) * static_cast<float>(i) / kBandSamples;
        const glm::vec2 at = onRing(centre, cameraAngle + side * psi, radius);
        const bool inside = at.y >= shape.minDepth && at.y <= shape.maxDepth && (!shape.reachable || (*shape.reachable)(at));
        if (inside && runStart < 0) runStart = i;
        if ((!inside || i == kBandSamples) && runStart >= 0) {
            const int end = inside ? i : i - 1;
            if (end - runStart + 1 > bestLength) {
                bestLength = end - runStart + 1;
                bestStart = runStart;
            }
            runStart = -1;
        }
    }
    if (bestStart < 0) return false;
    const float step = (to - from) / kBandSamples;
    lo = from + step * static_cast<float>(bestStart);
    hi = lo + step * static_cast<float>(bestLength - 1);
    return true;
}

int planWithin(glm::vec2 centre, float cameraAngle, const RingShape& shape, float blind, int count,
               std::vector<RingPlace>& places) {
    const float hidden = std::clamp(radians(shape.hiddenAngle), 0.f, kPi - blind);
    const float sway = std::max(radians(shape.swayAngle), 0.f);
    std::array<Arc, 2 * kMaxRings> arcs{};
    int arcCount = 0, room = 0;
    const int rings = std::clamp(shape.rings, 1, kMaxRings);
    for (int k = 0; k < rings; ++k) {
        const float radius = shape.radius + shape.ringStep * static_cast<float>(k);
        if (radius <= 0.f) continue;
        // The angle between two neighbours `spacing` apart on this ring.
        const float step = 2.f * std::asin(std::min(1.f, shape.spacing / (2.f * radius)));
        for (const float side : {1.f, -1.f}) {
            Arc arc;
            arc.radius = radius;
            arc.side = side;
            if (!freeStretch(centre, cameraAngle, side, radius, blind, kPi - hidden, shape, arc.lo, arc.hi)) continue;
            const float usable = std::max(arc.hi - arc.lo - 2.f * sway, 0.f);
            arc.capacity = step > 0.f ? std::max(1, static_cast<int>(usable / step)) : 1;
            room += arc.capacity;
            arcs[static_cast<std::size_t>(arcCount++)] = arc;
        }
    }
    // Inner rings first; on each ring the two sides take turns.
    int left = count;
    for (int a = 0; a < arcCount && left > 0;) {
        const float radius = arcs[static_cast<std::size_t>(a)].radius;
        int b = a;
        while (b < arcCount && arcs[static_cast<std::size_t>(b)].radius == radius) ++b;
        for (bool gave = true; gave && left > 0;) {
            gave = false;
            for (int i = a; i < b && left > 0; ++i) {
                Arc& arc = arcs[static_cast<std::size_t>(i)];
                if (arc.used >= arc.capacity) continue;
                ++arc.used;
                --left;
                gave = true;
            }
        }
        a = b;
    }
    places.clear();
    for (int i = 0; i < arcCount; ++i) {
        const Arc& arc = arcs[static_cast<std::size_t>(i)];
        if (arc.used == 0) continue;
        // Evenly over the stretch, half a gap in from its ends, room left at both ends to sway.
        const float margin = std::min(sway, (arc.hi - arc.lo) * 0.5f);
        const float lo = arc.lo + margin, length = arc.hi - arc.lo - 2.f * margin;
        for (int j = 0; j < arc.used; ++j) {
            const float psi = lo + length * (static_cast<float>(j) + 0.5f) / static_cast<float>(arc.used);
            places.push_back({cameraAngle + arc.side * psi, arc.radius, margin});
        }
    }
    return std::min(count, room);
}

}  // namespace

int CrowdRing::plan(glm::vec2 centre, glm::vec2 towardsCamera, const RingShape& shape, int count,
                    std::vector<RingPlace>& places) {
    places.clear();
    if (count <= 0) return 0;
    // The fight camera looks from +z when it is not known.
    const glm::vec2 camera = glm::dot(towardsCamera, towardsCamera) > 1e-8f ? glm::normalize(towardsCamera) : glm::vec2(0.f, 1.f);
    const float cameraAngle = std::atan2(camera.y, camera.x);
    const float blind = std::clamp(radians(shape.blindAngle), 0.f, kPi);
    int placed = planWithin(centre, cameraAngle, shape, blind, count, places);
    const float crowded = radians(kCrowdedBlindAngle);
    if (placed < count && blind > crowded) placed = planWithin(centre, cameraAngle, shape, crowded, count, places);
    return placed;
}

glm::vec2 CrowdRing::position(glm::vec2 centre, const RingPlace& place, float turn) {
    return onRing(centre, place.angle + std::clamp(turn, -1.f, 1.f) * place.sway, place.radius);
}

glm::vec2 CrowdRing::waypoint(glm::vec2 centre, glm::vec2 from, glm::vec2 goal, float radius, float cameraAngle) {
    // Up to this much of the ring is cut straight across; more goes round it step by step.
    constexpr float kStraight = radians(40.f);
    const auto wrap = [](float a) { return std::remainder(a, 2.f * kPi); };
    const float at = std::atan2(from.y - centre.y, from.x - centre.x);
    const float towards = std::atan2(goal.y - centre.y, goal.x - centre.x);
    float turn = wrap(towards - at);
    if (std::abs(turn) <= kStraight) return goal;
    // The shorter way round passes the camera: the other way then.
    const float camera = wrap(cameraAngle - at);
    if ((turn > 0.f) == (camera > 0.f) && std::abs(camera) < std::abs(turn)) turn -= std::copysign(2.f * kPi, turn);
    return onRing(centre, at + std::copysign(kStraight, turn), radius);
}

void CrowdRing::assign(glm::vec2 centre, const std::vector<glm::vec2>& waiters, const std::vector<RingPlace>& places,
                       std::vector<int>& placeOf) {
    placeOf.assign(waiters.size(), -1);
    const std::size_t n = waiters.size(), m = std::min(places.size(), n);
    if (m == 0) return;
    // Kept between calls: the crowd is planned a few times a second, and allocates only when it grows.
    static std::vector<std::size_t> waiterOrder, placeOrder;
    static std::vector<float> waiterAngle, placeAngle;
    static std::vector<glm::vec2> placeAt;
    const auto angleAround = [&](glm::vec2 p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
    waiterAngle.resize(n);
    for (std::size_t i = 0; i < n; ++i) waiterAngle[i] = angleAround(waiters[i]);
    placeAngle.resize(places.size());
    placeAt.resize(places.size());
    for (std::size_t j = 0; j < places.size(); ++j) {
        placeAt[j] = position(centre, places[j], 0.f);
        placeAngle[j] = angleAround(placeAt[j]);
    }
    waiterOrder.resize(n);
    std::iota(waiterOrder.begin(), waiterOrder.end(), std::size_t{0});
    std::sort(waiterOrder.begin(), waiterOrder.end(), [&](std::size_t a, std::size_t b) { return waiterAngle[a] < waiterAngle[b]; });
    placeOrder.resize(places.size());
    std::iota(placeOrder.begin(), placeOrder.end(), std::size_t{0});
    std::sort(placeOrder.begin(), placeOrder.end(), [&](std::size_t a, std::size_t b) { return placeAngle[a] < placeAngle[b]; });

    // Both in order around the centre: of every rotation of one against the other, the one
    // with the shortest walks keeps the order, so that no two paths cross.
    std::size_t bestShift = 0;
    float bestCost = 0.f;
    for (std::size_t shift = 0; shift < n; ++shift) {
        float cost = 0.f;
        for (std::size_t j = 0; j < m; ++j) {
            const glm::vec2 d = waiters[waiterOrder[(j + shift) % n]] - placeAt[placeOrder[j]];
            cost += glm::dot(d, d);
        }
        if (shift == 0 || cost < bestCost) {
            bestCost = cost;
            bestShift = shift;
        }
    }
    for (std::size_t j = 0; j < m; ++j) placeOf[waiterOrder[(j + bestShift) % n]] = static_cast<int>(placeOrder[j]);
}

}  // namespace game
