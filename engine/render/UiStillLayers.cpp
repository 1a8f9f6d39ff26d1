/*
 * Keeps runs of unchanged commands as pictures and works out which rectangles of them to lay over
 * the frame. For each frame plan() has markStill() count how long commands have stayed the same,
 * then closeIsland() finds or reserves a picture for each run worth keeping. The renderer draws
 * changed islands between beginRedraw() and endRedraw(); when pictures are shown from copies,
 * publishRedrawn() makes them visible at the start of the next frame.
 */
#include "engine/render/UiStillLayers.h"

#include <algorithm>
#include <cmath>

#include "engine/render/UiLayerCache.h"

namespace engine {

// The textures stay allocated, but with no kept entries nothing matches them and every later
// island is drawn anew.
void UiStillLayers::drop() {
    redrawn_.clear();
    kept_.clear();
    islands_.clear();
    lastHashes_.clear();
    stableFrames_.clear();
}

void UiStillLayers::markStill(const UiDrawList& list) {
    const auto& commands = list.commands();
    hashes_.clear();
    for (const UiDrawCommand& c : commands) hashes_.push_back(UiLayerCache::hashOf(c));
    stableFrames_.resize(hashes_.size(), 0);
    // Commands are compared by position in the list, so inserting one can reset those after it. An
    // unchanged command counts 0, 1, 2, 3 and stays at kStableFrames.
    for (std::size_t i = 0; i < hashes_.size(); ++i)
        stableFrames_[i] = i < lastHashes_.size() && hashes_[i] == lastHashes_[i] ? std::min(stableFrames_[i] + 1, kStableFrames) : 0;
    lastHashes_.assign(hashes_.begin(), hashes_.end());
}

// Last frame's islands block a place as well as this frame's, because one not yet reached in this
// plan may still be reused. Rectangles that only touch, such as 0 to 10 and 10 to 20, do not
// overlap.
int UiStillLayers::freeLayer(glm::ivec2 min, glm::ivec2 max) const {
    const auto overlaps = [&](const Kept& k) { return k.min.x < max.x && min.x < k.max.x && k.min.y < max.y && min.y < k.max.y; };
    for (int layer = 0; layer < kLayers; ++layer) {
        const auto taken = [&](const Kept& k) { return k.layer == layer && overlaps(k); };
        if (std::none_of(keptNow_.begin(), keptNow_.end(), taken) && std::none_of(kept_.begin(), kept_.end(), taken))
            return layer;
    }
    return -1;
}

void UiStillLayers::closeIsland(std::size_t begin, std::size_t end, glm::vec2 min, glm::vec2 max) {
    Island island;
    island.begin = begin;
    island.end = end;
    // Whole pixels with one to spare: a quad's edge pixels are shaded where their centres fall.
    island.min = glm::clamp(glm::ivec2(glm::floor(min)) - 1, glm::ivec2(0), size_);
    // Bounds from 10.4 to 20.2 become 9 to 22, cut to the screen.
    island.max = glm::clamp(glm::ivec2(glm::ceil(max)) + 1, glm::ivec2(0), size_);
    if (island.max.x <= island.min.x || island.max.y <= island.min.y) return;
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    for (std::size_t i = begin; i < end; ++i) mix(hashes_[i]);
    mix(static_cast<std::uint64_t>(island.min.x) << 32 | static_cast<std::uint32_t>(island.min.y));
    mix(static_cast<std::uint64_t>(island.max.x) << 32 | static_cast<std::uint32_t>(island.max.y));
    // The hash takes in the commands in order and the rectangle, so a match means the picture
    // already holds this island and no redraw is needed.
    const auto same = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.hash == hash; });
    if (same != kept_.end()) {
        island.layer = same->layer;
    } else {
        island.layer = freeLayer(island.min, island.max);
        if (island.layer < 0) return;  // drawn as it is: every picture is taken there
        island.redraw = true;
        // The picture is made now, before its quad is laid out with its texture.
        layers_[static_cast<std::size_t>(island.layer)].bindForDrawing(size_);
    }
    addCopies(island);
    islands_.push_back(island);
    keptNow_.push_back({hash, island.min, island.max, island.layer});
}

void UiStillLayers::addCopies(Island& island) {
    const glm::ivec2 extent = island.max - island.min;
    // Rounds up, so 40 pixels take (40 + 15) / 16 = 3 tiles, the last one partial.
    const glm::ivec2 grid = (extent + (kTile - 1)) / kTile;
    tiles_.assign(static_cast<std::size_t>(grid.x) * static_cast<std::size_t>(grid.y), 0);
    const auto tileOf = [&](int x, int y) -> std::uint8_t& {
        return tiles_[static_cast<std::size_t>(y) * static_cast<std::size_t>(grid.x) + static_cast<std::size_t>(x)];
    };
    for (std::size_t i = island.begin; i < island.end; ++i) {
        const Reach& r = reaches_[i];
        if (!(r.max.x > r.min.x && r.max.y > r.min.y)) continue;
        // The pixels the command may shade, with the one to spare the island's rectangle has.
        const glm::ivec2 lo = glm::clamp(glm::ivec2(glm::floor(r.min)) - 1 - island.min, glm::ivec2(0), extent - 1);
        const glm::ivec2 hi = glm::clamp(glm::ivec2(glm::ceil(r.max)) + 1 - island.min, glm::ivec2(0), extent) - 1;
        for (int y = lo.y / kTile; y <= hi.y / kTile; ++y)
            for (int x = lo.x / kTile; x <= hi.x / kTile; ++x) tileOf(x, y) = 1;
    }
    // Each row's runs of reached tiles; a run just like one ending on the row above makes it taller.
    island.firstCopy = copies_.size();
    for (int y = 0; y < grid.y; ++y) {
        const int top = island.min.y + y * kTile, bottom = std::min(top + kTile, island.max.y);
        for (int x = 0; x < grid.x; ++x) {
            if (!tileOf(x, y)) continue;
            const int from = x;
            while (x + 1 < grid.x && tileOf(x + 1, y)) ++x;
            const int left = island.min.x + from * kTile, right = std::min(island.min.x + (x + 1) * kTile, island.max.x);
            // Only a run with the same left and right edges is extended. The rectangles never
            // overlap, which matters because blending a translucent pixel twice would darken or
            // brighten it.
            const auto above = std::find_if(copies_.begin() + static_cast<std::ptrdiff_t>(island.firstCopy), copies_.end(),
                                            [&](const Rect& r) { return r.min.x == left && r.max.x == right && r.max.y == top; });
            if (above != copies_.end()) above->max.y = bottom;
            else copies_.push_back({{left, top}, {right, bottom}});
        }
    }
    island.endCopy = copies_.size();
}

void UiStillLayers::beginRedraw(const Island& island) {
    layers_[static_cast<std::size_t>(island.layer)].bindForDrawing(size_);
    // The picture's rows run from the bottom; nothing outside the island's rectangle is touched.
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom: with a height of 600 and max.y of 200, the scissor starts at
    // 400. It also limits the clear, sparing other islands in the same picture.
    glScissor(island.min.x, size_.y - island.max.y, island.max.x - island.min.x, island.max.y - island.min.y);
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void UiStillLayers::endRedraw(const Island& island) {
    if (shownFromCopies_) redrawn_.push_back(island);
    else layers_[static_cast<std::size_t>(island.layer)].finishDrawing(island.min, island.max);
}

// Has to run before plan() or drop(), as a dropped list would leave nothing to publish and a new
// plan may already refer to these pictures.
void UiStillLayers::publishRedrawn() {
    for (const Island& island : redrawn_)
        layers_[static_cast<std::size_t>(island.layer)].finishDrawing(island.min, island.max);
    redrawn_.clear();
}

}  // namespace engine
