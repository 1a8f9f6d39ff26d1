#pragma once
// The game as the runner starts it (see MenuRun), with the run-wide state of Time Attack reset
// as a new process has it.
#include "game/flow/TimeController.h"
#include "game/flow/startmission.h"
#include "game/shell/FreeModeChoice.h"
#include "game/shell/MainScript.h"
#include "game/shell/Singleton_Cls.h"
#include "game/shell/StaticVariables.h"
#include "tests/game/menus/MenuRun.h"

namespace timeattack_test {

using menus_test::MenuRun;

inline void resetTimeAttackState() {
    game::StaticVariables::MaxLevels = 0;
    game::MainScript::targetTime = 0.f;
    game::TimeController::isTimeOver = false;
    game::TimeController::isGamePaused = false;
    game::startmission::again = false;
    game::FreeModeChoice::reset();
    game::Singleton_Cls::Instance().Sound_Mode = 0;
    game::Singleton_Cls::Instance().quality_Integer = 0;
}

// A run that starts and ends with that state, and restarts as a new process would.
class TimeAttackRun {
public:
    // `level`: the Time Attack level the run has chosen, as the level selection leaves it before
    // it loads `scene` (which has then run its first frame).
    explicit TimeAttackRun(std::string scene = {}, int level = 0)
        : run_((resetTimeAttackState(), level ? std::string("Mode_Selection_Scene") : scene)) {
        if (level == 0) return;
        game::StaticVariables::MaxLevels = level;
        run_.world().loadScene(scene);
        run_.frame();
    }
    ~TimeAttackRun() { resetTimeAttackState(); }

    void restart(std::string scene = {}) {
        resetTimeAttackState();
        run_.restart(std::move(scene));
    }
    MenuRun* operator->() { return &run_; }
    MenuRun& run() { return run_; }

private:
    MenuRun run_;
};

}  // namespace timeattack_test
