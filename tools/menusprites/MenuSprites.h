#pragma once
// The menu screens' sprites, each recipe writing its PNG files into the output folder.
#include <filesystem>

namespace menusprites {

void makeBackdrops(const std::filesystem::path& out);  // menu_backdrop, menu_stage, menu_side_shade
void makeArt(const std::filesystem::path& out);        // menu_glove*, menu_card_*, menu_level_tile, menu_callout, menu_hint_arrow
void makeIcons(const std::filesystem::path& out);      // menu_icon_*

}  // namespace menusprites
