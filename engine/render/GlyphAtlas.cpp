/*
 * Hands out rectangles from left to right along shelves and tracks the span of rows they touch;
 * the caller fills in the pixels.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

namespace engine {

GlyphAtlas::GlyphAtlas(int size) : size_(size), pixels_(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0) {}

std::optional<GlyphAtlas::Slot> GlyphAtlas::allocate(int width, int height) {
    constexpr int kPadding = 1;  // keeps filtering from reading a neighbour
    const int w = width + kPadding, h = height + kPadding;
    if (w > size_ || h > size_) return std::nullopt;
    // In an atlas of 64, a glyph 9 wide needs 10; at shelfX_ 60 it starts a new shelf below the
    // tallest glyph of this one.
    if (shelfX_ + w > size_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > size_) return std::nullopt;
    Slot slot{shelfX_, shelfY_, width, height};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    const int begin = slot.y, end = slot.y + height;
    if (!dirty()) {
        dirtyBegin_ = begin;
        dirtyEnd_ = end;
    } else {
        dirtyBegin_ = std::min(dirtyBegin_, begin);
        dirtyEnd_ = std::max(dirtyEnd_, end);
    }
    return slot;
}

void GlyphAtlas::clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    dirtyBegin_ = 0;
    // Every row counts as changed, so the next upload also erases old glyphs.
    dirtyEnd_ = size_;
}

}  // namespace engine
