/*
 * Hashes the commands from `start` on and counts how many leading ones match the frame before.
 * When that count has held long enough, plan() asks for those commands to be drawn into the
 * picture and remembers their hashes. Later frames use the picture while their list begins with
 * the same hashes. The picture counts as valid from the moment the redraw is planned, so the
 * caller has to carry it out in that frame.
 */
#include "engine/render/UiLayerCache.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// FNV-1a: cheap, and a list of a few hundred commands is hashed in microseconds.
struct Hasher {
    std::uint64_t value = 1469598103934665603ull;
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
};

}  // namespace

std::uint64_t UiLayerCache::hashOf(const UiDrawCommand& c) {
    Hasher h;
    h.add(c.kind);
    h.bytes(c.sprite.data(), c.sprite.size());
    // Lengths keep neighbouring fields apart: sprite "ab" with text "c" feeds in other bytes than
    // "a" with "bc".
    h.add(c.sprite.size());
    if (c.kind == UiDrawCommand::Kind::Triangles) {
        h.bytes(c.vertices.data(), c.vertices.size() * sizeof(UiVertex));
        h.add(c.vertices.size());
    } else {
        h.bytes(c.text.data(), c.text.size());
        h.add(c.text.size());
        h.add(c.rectMin);
        h.add(c.rectMax);
        h.add(c.fontSize);
        h.add(c.bold);
        h.add(c.color);
        h.add(c.alignX);
        h.add(c.alignY);
    }
    return h.value;
}

void UiLayerCache::drop() {
    valid_ = false;
    cachedHashes_.clear();
}

UiLayerCache::Plan UiLayerCache::plan(const UiDrawList& list, std::size_t start, bool coversScreen, glm::ivec2 size) {
    if (!coversScreen) {
        // Nothing is kept over the 3D view: the HUD of a fight is not hashed frame after frame.
        drop();
        lastHashes_.clear();
        lastCommon_ = 0;
        stableFrames_ = 0;
        return {};
    }
    const auto& commands = list.commands();
    hashes_.clear();
    for (std::size_t i = start; i < commands.size(); ++i) hashes_.push_back(hashOf(commands[i]));

    const std::size_t common =
        static_cast<std::size_t>(std::mismatch(hashes_.begin(), hashes_.end(), lastHashes_.begin(), lastHashes_.end()).first -
                                 hashes_.begin());
    // If the count goes from 4 to 5 and stays there, stableFrames_ runs 0, 1, 2, 3, and the fourth
    // frame at 5 plans the redraw.
    stableFrames_ = common >= 2 && common == lastCommon_ ? stableFrames_ + 1 : 0;
    lastCommon_ = common;
    lastHashes_.assign(hashes_.begin(), hashes_.end());

    Plan plan;
    if (size != size_) {
        drop();
        size_ = size;
    }
    // The size test comes first because std::equal would read past the end of a shorter hashes_.
    if (valid_ && cachedHashes_.size() <= hashes_.size() &&
        std::equal(cachedHashes_.begin(), cachedHashes_.end(), hashes_.begin())) {
        plan.cached = cachedHashes_.size();
        return plan;
    }
    drop();
    if (stableFrames_ >= kStableFrames) {
        cachedHashes_.assign(hashes_.begin(), hashes_.begin() + static_cast<std::ptrdiff_t>(common));
        valid_ = true;
        plan.cached = common;
        plan.redraw = true;
    }
    return plan;
}

}  // namespace engine
