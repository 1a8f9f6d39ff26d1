// The game's own sprite generator: draws every interface, portrait and arena picture from
// code. Run it by hand after changing a recipe, then commit its output:
//   build/ci/tools/spritegen/spritegen --out assets/sprites
#include <cstdio>
#include <exception>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "tools/spritegen/Recipes.h"

// Reads the options, then runs the chosen recipes one after another, all writing to the same
// folder. The default folder is relative to the working directory. An exception from a recipe
// skips the ones after it, prints its message to stderr and makes the exit code 1.
int main(int argc, char** argv) {
    CLI::App app("spritegen: draws the game's interface, portrait and arena sprites");
    std::filesystem::path out = "assets/sprites";
    bool interface = false, portraits = false, arena = false, crowd = false, boardwalk = false;
    app.add_option("--out", out, "folder for the PNG files");
    app.add_flag("--interface", interface, "only the interface sprites (ui_*)");
    app.add_flag("--portraits", portraits, "only the portraits (ui_portrait_*)");
    app.add_flag("--arena", arena, "only the arena sprites (arena_*)");
    app.add_flag("--crowd", crowd, "only the cheering crowd sheets (arena_crowd_sheet_*)");
    app.add_flag("--boardwalk", boardwalk, "only the boardwalk's warehouse fronts (boardwalk_front_*)");
    // On a bad option or --help this macro returns from main itself, before anything is drawn.
    CLI11_PARSE(app, argc, argv);
    // The flags add up: --arena --crowd runs those two, and giving none runs all five.
    const bool all = !interface && !portraits && !arena && !crowd && !boardwalk;
    try {
        if (all || interface) spritegen::makeInterface(out);
        if (all || portraits) spritegen::makePortraits(out);
        if (all || arena) spritegen::makeArena(out);
        if (all || crowd) spritegen::makeCrowdSheets(out);
        if (all || boardwalk) spritegen::makeBoardwalk(out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "spritegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
