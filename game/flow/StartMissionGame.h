#pragma once
// The start of a match: the fight waits, frozen, behind the mission dialog until the player
// dismisses it. Also owns the once-per-match guard of the result-screen ad, which the
// screen manager runs through ResultScreenShown when it shows a result screen.
#include <string>

#include "engine/core/Component.h"

namespace game {

class StartMissionGame : public engine::Component {
public:
    static inline bool showad = false;  // the result-screen ad of this match has been handled

    engine::ObjectRef MissionDia;

    void onStart() override;
    void TScale0();
    void TScale1();  // the dialog's start button

    // The result-screen ad step for the screen just shown ("LevelComplete" or "GameOver");
    // other names do nothing. Static: it works on the match's shared state only.
    static void ResultScreenShown(const std::string& screenName);

    static void describe(engine::Describe<StartMissionGame>& d);

private:
    // The same step called by name (the screen manager may reach it that way).
    void resultScreenShownByName(std::string screenName) { ResultScreenShown(screenName); }
};

}  // namespace game
