#pragma once
// The game as the runner starts it, headless, on the shipped content and a data folder that
// goes with the run: the first menu (or the scene asked for) without the start-up scene
// before it. A restart ends the run and starts a new one on the same data folder, with the
// run-wide state of a new process.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GlobalPlayerData.h"
#include "game/flow/HealthBar.h"
#include "game/flow/StartMissionGame.h"
#include "game/flow/enemyDisable_EG12.h"
#include "game/opponents/EnemyManager.h"
#include "game/opponents/Opponents_EG12.h"
#include "game/shell/CharSelection_myown.h"
#include "game/shell/CharacterSelect_EG12.h"
#include "game/shell/MainMenu_ZA12.h"
#include "game/shell/PPSCRIPT.h"
#include "tests/support/AppRun.h"

namespace menus_test {

namespace fs = std::filesystem;

// A data folder for a run, made by the run and removed when it ends.
inline fs::path freshDataDir() { return game_test::ScratchFolder::unique("ka-menus"); }

class MenuRun : public game_test::AppRun {
public:
    static constexpr const char* kFirstMenu = "Main_Menu_myown";

    explicit MenuRun(std::string scene = kFirstMenu, fs::path dataDir = freshDataDir())
        : AppRun({.options = withDataDir(headless(std::move(scene)), dataDir), .removeDataDir = true}) {}

    void restart(std::string scene = kFirstMenu) { AppRun::restart(std::move(scene)); }

private:
    static knockout::RunOptions withDataDir(knockout::RunOptions options, const fs::path& dir) {
        options.dataDir = dir.string();
        return options;
    }
};

}  // namespace menus_test
