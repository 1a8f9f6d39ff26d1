#pragma once
// The ten levels in one file (assets/fighters/levels.json): each level's opponent names a
// fighter of the rosters, its colours, its name and its fight settings. Each entry becomes
// the templates "LevelOpponent_<n>" (the shared OpponentFighter logic with the settings) and
// "FighterModel_Level<n>" (the fighter's model in the level's colours).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/core/FighterFile.h"

namespace game {

struct LevelBuild {
    int level = 0;
    engine::Json opponent;  // the opponent template's document
    engine::Json model;     // its model's document
};

// A fighter's file as read, by id; nullptr when there is no such fighter.
using FighterSource = std::function<const engine::Json*(const std::string& id)>;

// A bad entry is left out, with one line in `errors` naming the file and the field; a file
// that cannot be read at all throws (FighterFileError, engine::LoadError).
std::vector<LevelBuild> readLevelList(const std::filesystem::path& path, const std::string& shownAs,
                                      const FighterBase& base, const FighterSource& fighters,
                                      std::vector<std::string>& errors);

}  // namespace game
