#pragma once
// The game as the runner starts it (see MenuRun): every run starts and ends with the run-wide
// state, Time Attack's included, as a new process has it.
#include "game/flow/TimeController.h"
#include "game/flow/startmission.h"
#include "game/shell/FreeModeChoice.h"
#include "game/shell/MainScript.h"
#include "game/shell/Singleton_Cls.h"
#include "game/shell/StaticVariables.h"
#include "tests/game/menus/MenuRun.h"

namespace timeattack_test {

using menus_test::MenuRun;

// A run that restarts as a new process would.
class TimeAttackRun {
public:
    // `level`: the Time Attack level the run has chosen, as the level selection leaves it before
    // it loads `scene` (which has then run its first frame).
    explicit TimeAttackRun(std::string scene = {}, int level = 0)
        : run_(level ? std::string("Mode_Selection_Scene") : scene) {
        if (level == 0) return;
        game::StaticVariables::MaxLevels = level;
        run_.scenes().loadScene(scene);
        run_.frame();
    }
    void restart(std::string scene = {}) { run_.restart(std::move(scene)); }
    MenuRun* operator->() { return &run_; }
    MenuRun& run() { return run_; }

private:
    MenuRun run_;
};

}  // namespace timeattack_test
