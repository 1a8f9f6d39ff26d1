#pragma once
// The recipes: each writes its sprites into the output folder.
#include <filesystem>

namespace spritegen {

void makeInterface(const std::filesystem::path& out);  // ui_* panels, buttons, bars, icons
void makePortraits(const std::filesystem::path& out);  // ui_portrait_* of the rosters' fighters
void makeArena(const std::filesystem::path& out);      // arena_* crowd, mat, boards, lights
void makeBoardwalk(const std::filesystem::path& out);  // boardwalk_front_*: the brawl's warehouse fronts
void makeCrowdSheets(const std::filesystem::path& out);  // arena_crowd_sheet_*: 2 x 4 frames of cheering

}  // namespace spritegen
