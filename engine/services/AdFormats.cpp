/*
 * Turns the banner size and anchor choices into numbers for layout and short names for text. The
 * functions are plain lookups without shared state; the return after each switch answers a value
 * outside the enumeration.
 */
#include "engine/services/AdFormats.h"

namespace engine {

// Only the smart size reads `screenDp`: a 1280 × 720 screen gives 1280 × 50, because 720 still
// falls in the middle step, and anything taller gets 90.
glm::vec2 bannerSizeDp(BannerSize size, glm::vec2 screenDp) {
    switch (size) {
        case BannerSize::Standard: return {320.f, 50.f};
        case BannerSize::FullBanner: return {468.f, 60.f};
        case BannerSize::MediumRectangle: return {300.f, 250.f};
        case BannerSize::SmartFullWidth: {
            // The smart banner's height steps with the screen's height, as on phones and tablets.
            const float height = screenDp.y <= 400.f ? 32.f : screenDp.y <= 720.f ? 50.f : 90.f;
            return {screenDp.x, height};
        }
    }
    return {0.f, 0.f};
}

glm::vec2 anchorPoint(BannerAnchor anchor) {
    switch (anchor) {
        case BannerAnchor::Top: return {0.5f, 1.f};
        case BannerAnchor::Bottom: return {0.5f, 0.f};
        case BannerAnchor::TopLeft: return {0.f, 1.f};
        case BannerAnchor::TopRight: return {1.f, 1.f};
        case BannerAnchor::BottomLeft: return {0.f, 0.f};
        case BannerAnchor::BottomRight: return {1.f, 0.f};
    }
    return {0.5f, 0.5f};
}

// The digits repeat the dimensions in bannerSizeDp, so a changed size has to be changed in both
// places.
std::string_view bannerSizeName(BannerSize size) {
    switch (size) {
        case BannerSize::Standard: return "320x50";
        case BannerSize::FullBanner: return "468x60";
        case BannerSize::MediumRectangle: return "300x250";
        case BannerSize::SmartFullWidth: return "smart";
    }
    return "?";
}

std::string_view bannerAnchorName(BannerAnchor anchor) {
    switch (anchor) {
        case BannerAnchor::Top: return "top";
        case BannerAnchor::Bottom: return "bottom";
        case BannerAnchor::TopLeft: return "top-left";
        case BannerAnchor::TopRight: return "top-right";
        case BannerAnchor::BottomLeft: return "bottom-left";
        case BannerAnchor::BottomRight: return "bottom-right";
    }
    return "?";
}

}  // namespace engine
