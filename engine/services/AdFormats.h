#pragma once
// The shapes an ad takes on screen. Banner sizes are in density-independent units (dp): the
// test ads treat the window as a screen 720 dp tall, the height the game's UI is laid out
// for, so a banner keeps its proportion to the game's own widgets at any window size.
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

enum class BannerSize {
    Standard,         // 320 × 50
    FullBanner,       // 468 × 60
    MediumRectangle,  // 300 × 250
    SmartFullWidth,   // the screen's width, 32, 50 or 90 dp tall by the screen's height
};

enum class BannerAnchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

inline constexpr int kBannerSizeCount = 4;
inline constexpr int kBannerAnchorCount = 6;
inline constexpr float kScreenHeightDp = 720.f;

// The banner's size in dp on a screen of `screenDp`.
glm::vec2 bannerSizeDp(BannerSize size, glm::vec2 screenDp);
// Where the banner's edges meet the screen's: x 0 left, 0.5 centre, 1 right; y 0 bottom, 1 top.
glm::vec2 anchorPoint(BannerAnchor anchor);

std::string_view bannerSizeName(BannerSize size);  // "320x50", "468x60", "300x250", "smart"
std::string_view bannerAnchorName(BannerAnchor anchor);

}  // namespace engine
