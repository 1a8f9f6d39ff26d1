// menusprites: draws the menu screens' sprites from code. Run it by hand after changing a
// recipe, then commit its output:
//   build/ci/tools/menusprites/menusprites --out assets/sprites
#include <cstdio>
#include <exception>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "tools/menusprites/MenuSprites.h"

int main(int argc, char** argv) {
    CLI::App app("menusprites: draws the menu screens' sprites (menu_*)");
    std::filesystem::path out = "assets/sprites";
    app.add_option("--out", out, "folder for the PNG files");
    CLI11_PARSE(app, argc, argv);
    try {
        std::filesystem::create_directories(out);
        menusprites::makeBackdrops(out);
        menusprites::makeArt(out);
        menusprites::makeIcons(out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "menusprites: %s\n", e.what());
        return 1;
    }
    return 0;
}
