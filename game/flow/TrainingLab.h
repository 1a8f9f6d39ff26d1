#pragma once
// The training lab: an overlay over the fight that shows what the game itself holds about the
// player's fighter (its state, the attack it is in and that attack's frames from the attack
// table and clip), the damage of each landed blow floating over the one who took it, a combo
// counter and the last inputs, and a panel for the sparring dummy: its guard, and a recording
// of moves it plays back in a loop. F1 on the desktop and an on-screen button toggle it.
// Off, it draws nothing and listens to nothing.
//
// Recording works as in the arcade fighters' labs: while it records, the player's controls
// work the dummy (the player's own fighter stands), and PLAY then has the dummy repeat those
// controls frame for frame while the player is back in control and practises against it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/render/DebugLines.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/ControlFrame.h"
#include "game/core/InputAction.h"
#include "game/core/TrainingDummy.h"
#include "game/core/UnitState.h"
#include "game/flow/AttackPhases.h"
#include "game/flow/DummyRecording.h"

namespace game {

class TrainingLab : public engine::Component {
public:
    engine::ObjectRef panel;  // the overlay, shown while the lab is on
    engine::Ref<engine::UiText> stateText;
    engine::Ref<engine::UiText> attackText;
    engine::Ref<engine::UiText> phasesText;
    engine::Ref<engine::UiText> comboText;
    engine::Ref<engine::UiText> inputText;
    engine::Ref<engine::UiText> dummyText;
    engine::ObjectRef dummyPanel;                 // the guard and recording controls, shown only with a dummy
    engine::Ref<engine::UiText> recordText;       // what the recording is doing
    engine::Ref<engine::UiText> recordLabel;      // RECORD, or STOP while recording
    engine::Ref<engine::UiText> playLabel;        // PLAY, or STOP while playing
    std::vector<engine::Ref<engine::UiText>> damageNumbers;  // reused in turn, one per blow
    engine::Ref<TrainingDummy> dummy;  // found in the scene when empty; no dummy, no guard panel
    int toggleKey = engine::key::F1;
    float comboWindow = 1.0f;       // seconds between blows that still count as one combo
    float damageRise = 0.9f;        // seconds a damage number floats
    bool startOn = false;
    bool drawBoxes = true;          // wire hurt capsules and live hit boxes in the 3D view

    static constexpr int kInputsShown = 10;
    // A hit box is live for its active frames, often one: it stays drawn this many frames so
    // that the eye catches it.
    static constexpr int kMinBoxFrames = 4;

    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    // Called by name (the lab button, the guard buttons).
    void Toggle();
    void DummyStand() { setGuard(DUMMYGUARD::STAND); }
    void DummyBlockAll() { setGuard(DUMMYGUARD::BLOCKALL); }
    void DummyBlockAfterFirst() { setGuard(DUMMYGUARD::BLOCKAFTERFIRST); }
    void DummyRandom() { setGuard(DUMMYGUARD::RANDOM); }
    void DummyRecord();
    void DummyPlay();

    bool shown() const { return shown_; }
    int combo() const { return combo_; }
    const DummyRecording& recording() const { return recording_; }

    static void describe(engine::Describe<TrainingLab>& d);

private:
    struct Floating {
        engine::ObjectRef over;  // the fighter who took the blow
        double shownAt = -1e9;
    };
    struct KnownHealth {
        engine::Object* fighter = nullptr;
        int hp = 0;
    };

    void show(bool on);
    void setGuard(DUMMYGUARD guard);
    void refreshFighter();
    void refreshCombo(double now);
    void refreshDamageNumbers(double now);
    void healthChanged(engine::Object* fighter);
    void inputPressed(INPUTACTION action);
    void writeInputs();
    void writeGuard();
    void drawWires(double now);
    void drawHitBoxes(engine::DebugLines& lines, double now);
    engine::Object* playerFighter();
    // Hands the player's controls to the dummy (and parks the player's fighter), or back.
    void controlDummy(bool on);
    void stepDummy();
    void writeRecording();

    bool shown_ = false;
    engine::ObjectRef player_;
    // What the texts show now; they are rewritten only when these change.
    UNITSTATE shownState_ = UNITSTATE::IDLE;
    bool stateWritten_ = false;
    const void* shownAttack_ = nullptr;
    std::string shownTrigger_;
    std::optional<AttackPhases> phases_;  // of the attack shown
    int combo_ = 0;
    int shownCombo_ = -1;
    double lastPlayerBlowAt_ = -1e9;
    std::vector<Floating> floating_;
    std::size_t nextNumber_ = 0;
    std::array<KnownHealth, 4> health_{};
    std::array<char, kInputsShown> inputs_{};
    int inputCount_ = 0;
    std::uint64_t healthToken_ = 0;
    std::uint64_t inputToken_ = 0;
    // The dummy's recording, and the controls gathered for it since the last frame.
    DummyRecording recording_;
    ControlFrame live_;
    bool controllingDummy_ = false;
    std::uint64_t stickToken_ = 0;
    std::uint64_t pressToken_ = 0;
    DummyRecording::Mode shownMode_ = DummyRecording::Mode::Stopped;
    long shownTenths_ = -1;
    // The dummy's blow shown as a wire box, and its frames.
    int dummyAttack_ = 0;
    double dummyAttackAt_ = -1e9;
    std::optional<AttackPhases> dummyPhases_;
};

}  // namespace game
