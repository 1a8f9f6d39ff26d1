/*
 * Lets the player mark one arena and one opponent and then start the free fight. The choice lives
 * in the static FreeModeChoice, so it outlasts this component and is shown again on the next
 * visit. Each accepted pick is range-checked, stored there and redrawn through showChoice, while
 * Fight and Back share leaving_ so that only the first of them loads a scene.
 */
#include "game/shell/FreeModeSelection.h"

#include "engine/core/Describe.h"
#include "engine/core/WorldScenes.h"
#include "game/shell/FreeModeChoice.h"
#include "game/shell/TimeAttackSettings.h"

namespace game {
namespace {

// Switches the chosen mark on and the others off in one pass; empty references are skipped but
// still take up an index.
void markOnly(const std::vector<engine::ObjectRef>& marks, int chosen) {
    for (int i = 0; i < static_cast<int>(marks.size()); ++i)
        if (engine::Object* mark = marks[static_cast<std::size_t>(i)].get()) mark->setActive(i == chosen);
}

}  // namespace

void FreeModeSelection::onStart() {
    TimeAttackSettings::apply(services());
    // A choice beyond this screen's lists (a shorter list than last time) starts over.
    if (FreeModeChoice::arena < 0 || FreeModeChoice::arena >= static_cast<int>(arenaMarks.size())) FreeModeChoice::arena = 0;
    // With four opponents, a remembered 4 falls back to 0. An empty list also ends at 0, which
    // showChoice copes with.
    if (FreeModeChoice::opponent < 0 || FreeModeChoice::opponent >= static_cast<int>(opponentMarks.size()))
        FreeModeChoice::opponent = 0;
    showChoice();
}

void FreeModeSelection::click() {
    if (AudioScript* sounds = TimeAttackSettings::menuSounds(objects())) sounds->playButtonClickSound();
}

void FreeModeSelection::ChooseArena(int index) {
    if (index < 0 || index >= static_cast<int>(arenaMarks.size())) return;
    click();
    FreeModeChoice::arena = index;
    showChoice();
}

void FreeModeSelection::ChooseOpponent(int index) {
    if (index < 0 || index >= static_cast<int>(opponentMarks.size())) return;
    click();
    FreeModeChoice::opponent = index;
    showChoice();
}

void FreeModeSelection::Fight() {
    if (leaving_) return;
    // Set before the load and not cleared here, so further presses of either button are ignored.
    leaving_ = true;
    click();
    if (AudioScript* sounds = TimeAttackSettings::menuSounds(objects())) sounds->playMusic(-2);
    scenes().loadScene(fightScene);
}

void FreeModeSelection::Back() {
    if (leaving_) return;
    leaving_ = true;
    click();
    scenes().loadScene("Mode_Selection_Scene");
}

void FreeModeSelection::showChoice() {
    markOnly(arenaMarks, FreeModeChoice::arena);
    markOnly(opponentMarks, FreeModeChoice::opponent);
    const auto chosen = static_cast<std::size_t>(FreeModeChoice::opponent);
    // The names may be fewer than the marks; the label then keeps its previous text.
    if (opponentLabel && chosen < opponentNames.size()) opponentLabel->text = opponentNames[chosen];
}

void FreeModeSelection::describe(engine::Describe<FreeModeSelection>& d) {
    using Self = FreeModeSelection;
    d.field("arenaMarks", &Self::arenaMarks)
        .field("opponentMarks", &Self::opponentMarks)
        .field("opponentNames", &Self::opponentNames)
        .field("opponentLabel", &Self::opponentLabel)
        .field("fightScene", &Self::fightScene)
        .method("ChooseArena", &Self::ChooseArena)
        .method("ChooseOpponent", &Self::ChooseOpponent)
        .method("Fight", &Self::Fight)
        .method("Back", &Self::Back);
}

}  // namespace game
