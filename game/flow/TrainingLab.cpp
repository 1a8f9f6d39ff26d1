/*
 * Draws a live readout over the fight and lets the player record and replay the training dummy's
 * moves. show() is the gate: opening the overlay subscribes to the health and input events,
 * closing it drops them. Those events feed the combo, the damage numbers and the input line, while
 * onFrame polls the fighter's state, ages what is shown and draws the wire shapes. The dummy is
 * stepped from onFrame too, through the recording. The text writers remember what they last showed
 * and skip the work while nothing has changed.
 */
#include "game/flow/TrainingLab.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/InputManager.h"
#include "game/core/PlayerCombat.h"
#include "game/core/PlayerMovement.h"
#include "game/core/UnitAnimator.h"
#include "game/flow/AttackPhases.h"
#include "game/flow/LabSwitch.h"
#include "game/opponents/EnemyManager.h"
#include "game/opponents/Opponents_EG12.h"

namespace game {

namespace {

// The last attack is treated as current only in these states, so a state left out here shows no
// attack and gets no hit box.
bool isAttackState(UNITSTATE s) {
    switch (s) {
        case UNITSTATE::PUNCH:
        case UNITSTATE::KICK:
        case UNITSTATE::JUMPKICK:
        case UNITSTATE::ATTACK:
        case UNITSTATE::GROUNDPUNCH:
        case UNITSTATE::GROUNDKICK:
        case UNITSTATE::USEWEAPON: return true;
        default: return false;
    }
}

// An action without a letter gives 0, which inputPressed takes as "leave it out of the input
// line".
char inputLetter(INPUTACTION action) {
    switch (action) {
        case INPUTACTION::PUNCH: return 'P';
        case INPUTACTION::KICK: return 'K';
        case INPUTACTION::JUMP: return 'J';
        case INPUTACTION::DEFEND: return 'B';
        case INPUTACTION::WEAPONATTACK: return 'W';
        default: return 0;
    }
}

const char* guardName(DUMMYGUARD guard) {
    switch (guard) {
        case DUMMYGUARD::STAND: return "STAND";
        case DUMMYGUARD::BLOCKALL: return "BLOCK ALL";
        case DUMMYGUARD::BLOCKAFTERFIRST: return "BLOCK AFTER FIRST HIT";
        case DUMMYGUARD::RANDOM: return "RANDOM BLOCK";
    }
    return "";
}

// Panel texts are optional: a null one is skipped. An equal value is not assigned again.
void write(engine::UiText* text, std::string value) {
    if (text && text->text != value) text->text = std::move(value);
}

}  // namespace

void TrainingLab::describe(engine::Describe<TrainingLab>& d) {
    d.field("panel", &TrainingLab::panel)
        .field("stateText", &TrainingLab::stateText)
        .field("attackText", &TrainingLab::attackText)
        .field("phasesText", &TrainingLab::phasesText)
        .field("comboText", &TrainingLab::comboText)
        .field("inputText", &TrainingLab::inputText)
        .field("dummyText", &TrainingLab::dummyText)
        .field("dummyPanel", &TrainingLab::dummyPanel)
        .field("recordText", &TrainingLab::recordText)
        .field("recordLabel", &TrainingLab::recordLabel)
        .field("playLabel", &TrainingLab::playLabel)
        .field("damageNumbers", &TrainingLab::damageNumbers)
        .field("dummy", &TrainingLab::dummy)
        .field("toggleKey", &TrainingLab::toggleKey)
        .field("comboWindow", &TrainingLab::comboWindow)
        .field("damageRise", &TrainingLab::damageRise)
        .field("startOn", &TrainingLab::startOn)
        .field("drawBoxes", &TrainingLab::drawBoxes)
        .method("Toggle", &TrainingLab::Toggle)
        .method("DummyStand", &TrainingLab::DummyStand)
        .method("DummyBlockAll", &TrainingLab::DummyBlockAll)
        .method("DummyBlockAfterFirst", &TrainingLab::DummyBlockAfterFirst)
        .method("DummyRandom", &TrainingLab::DummyRandom)
        .method("DummyRecord", &TrainingLab::DummyRecord)
        .method("DummyPlay", &TrainingLab::DummyPlay);
}

void TrainingLab::onStart() {
    if (!dummy) dummy = objects().find<TrainingDummy>();
    // floating_ runs parallel to damageNumbers: the same index means the same number. Both lists
    // must keep the same length, since each is indexed by positions taken from the other.
    floating_.assign(damageNumbers.size(), {});
    for (auto& number : damageNumbers)
        if (auto* t = number.get()) t->object().setActive(false);
    // The dummy's controls only where there is a dummy (the gym, not a fight).
    if (auto* p = dummyPanel.get()) p->setActive(dummy.get() != nullptr);
    // Comes last because opening the overlay writes the guard line, which needs the dummy found
    // above.
    show(startOn || LabSwitch::isOn(services()));
}

void TrainingLab::onDestroy() {
    // show(false) lets a playback run on, so the recording is stopped here first. The call after
    // it drops the event subscriptions, whose callbacks hold this object.
    recording_.stop();
    show(false);
}

void TrainingLab::Toggle() { show(!shown_); }

void TrainingLab::show(bool on) {
    // Already in the wanted state, so only the panel is set, which still matters on the first
    // call, when the scene may have left it visible. Without this return, a second show(true)
    // would subscribe again and lose the first tokens.
    if (on == shown_ && (on || healthToken_ == 0)) {
        if (auto* p = panel.get()) p->setActive(on);
        return;
    }
    shown_ = on;
    if (auto* p = panel.get()) p->setActive(on);
    if (on) {
        healthToken_ = Health_agwrhone::onHealthChange.subscribe([this](float, engine::Object* fighter) { healthChanged(fighter); });
        inputToken_ = InputManager::onCombatInputEvent.subscribe([this](INPUTACTION action) { inputPressed(action); });
        for (auto& known : health_) known = {};
        // From here the remembered values are set to ones that cannot match, so the next refresh
        // writes the texts even if the fight has not changed since the overlay was closed.
        stateWritten_ = false;
        shownAttack_ = nullptr;
        shownCombo_ = -1;
        writeInputs();
        writeGuard();
        shownTenths_ = -1;
        writeRecording();
        return;
    }
    Health_agwrhone::onHealthChange.unsubscribe(healthToken_);
    InputManager::onCombatInputEvent.unsubscribe(inputToken_);
    // Zeroed tokens mark the subscriptions as gone, so a further show(false), such as the one from
    // onDestroy, ends at the early return.
    healthToken_ = inputToken_ = 0;
    for (std::size_t i = 0; i < damageNumbers.size(); ++i)
        if (auto* t = damageNumbers[i].get()) t->object().setActive(false);
    // Recording needs the panel; a playback goes on behind a closed overlay.
    if (recording_.mode() == DummyRecording::Mode::Recording) recording_.stop();
    // Otherwise the player's fighter would stay switched off with the panel to release it closed.
    if (controllingDummy_) controlDummy(false);
}

void TrainingLab::onFrame() {
    // Read before the shown_ check below, or the key could close the overlay but not open it
    // again.
    if (const auto* input = services().get<engine::InputSystem>(); input && input->keyDown(toggleKey)) Toggle();
    if (recording_.mode() != DummyRecording::Mode::Stopped) stepDummy();
    if (!shown_) return;
    const double now = time().gameTime();
    refreshFighter();
    refreshCombo(now);
    refreshDamageNumbers(now);
    drawWires(now);
}

engine::Object* TrainingLab::playerFighter() {
    // The search by tag runs only while the kept reference is empty, so a replaced fighter is
    // picked up once the old reference no longer resolves.
    if (!player_) player_ = objects().findWithTag("Player");
    return player_.get();
}

void TrainingLab::refreshFighter() {
    engine::Object* fighter = playerFighter();
    const auto* unit = fighter ? fighter->component<UnitState>() : nullptr;
    const auto* combat = fighter ? fighter->component<PlayerCombat>() : nullptr;
    if (!unit || !combat) return;
    const UNITSTATE state = unit->currentState;
    // The combat component may still hold the record of an earlier blow, so it counts as the
    // attack only while the state is an attacking one.
    const DamageObject* attack = isAttackState(state) && combat->lastAttack ? &*combat->lastAttack : nullptr;
    // The same record starting again (the chain's first step twice) counts as a new attack.
    const bool sameAttack = attack == shownAttack_ && (!attack || attack->animTrigger == shownTrigger_);
    if (stateWritten_ && state == shownState_ && sameAttack) return;
    stateWritten_ = true;
    shownState_ = state;
    write(stateText.get(), fmt::format("STATE  {}", engine::EnumNames<UNITSTATE>::names[static_cast<std::size_t>(state)]));
    shownAttack_ = attack;
    // The name is kept beside the pointer so that a different attack found at the same address is
    // still noticed.
    shownTrigger_ = attack ? attack->animTrigger : std::string();
    // Cleared before the new lookup: drawHitBoxes reads phases_, and the previous attack's timing
    // must not place a box for this one.
    phases_.reset();
    if (!attack) {
        write(attackText.get(), "ATTACK  -");
        write(phasesText.get(), "");
        return;
    }
    write(attackText.get(), fmt::format("ATTACK  {}   damage {}{}", attack->animTrigger, attack->damage,
                                        attack->knockDown ? "   knock-down" : ""));
    const auto* bridge = fighter->componentInChildren<UnitAnimator>();
    const auto* animator = bridge ? bridge->animator.get() : nullptr;
    const auto* controller = animator ? animator->controller.get() : nullptr;
    // The frame counts are worked out from the attack and the animator's controller. If any link
    // to that controller is missing the result is empty: the panel says so and no box is drawn for
    // the blow.
    phases_ = controller ? AttackPhases::of(*attack, *controller) : std::nullopt;
    write(phasesText.get(), phases_ ? fmt::format("start-up {}f   active {}f   recovery {}f", phases_->startup,
                                                  phases_->active, phases_->recovery)
                                    : std::string("frames unknown"));
}

void TrainingLab::drawWires(double now) {
    auto* lines = drawBoxes ? services().get<engine::DebugLines>() : nullptr;
    if (!lines) return;  // no 3D view to draw in
    static const glm::vec4 kHurt(0.25f, 1.f, 0.45f, 0.9f);
    const auto drawCapsule = [&](engine::Object* body) {
        const auto* capsule = body ? body->component<engine::CapsuleCollider>() : nullptr;
        if (!capsule || !body->activeInHierarchy()) return;
        const glm::vec3 centre = body->transform().position() + capsule->centre;
        // The capsule is handed over by the point half its height below the centre: with a height
        // of 1.8, that is 0.9 down.
        lines->capsule(centre - glm::vec3(0.f, capsule->height * 0.5f, 0.f), capsule->radius, capsule->height, kHurt);
    };
    drawCapsule(playerFighter());
    if (auto* d = dummy.get()) drawCapsule(&d->object());
    // The match's opponent is in the list once its decisions have started; before that (a
    // countdown) only the match knows it.
    const engine::Object* matchOpponent = Opponents_EG12::Opponent.get();
    // Remembers whether the loop has already drawn the match's opponent, so it is not drawn twice.
    bool listed = false;
    for (const engine::ObjectRef& opponent : EnemyManager::enemyList) {
        drawCapsule(opponent.get());
        listed = listed || opponent.get() == matchOpponent;
    }
    if (!listed) drawCapsule(Opponents_EG12::Opponent.get());
    drawHitBoxes(*lines, now);
}

// A blow's box from the end of its start-up through its active frames (kept a few frames,
// so that the eye catches a one-frame blow): the player's, and the dummy's recorded blows.
void TrainingLab::drawHitBoxes(engine::DebugLines& lines, double now) {
    static const glm::vec4 kHit(1.f, 0.2f, 0.15f, 1.f);
    const auto live = [&](const AttackPhases& phases, double startedAt) {
        // Time since the blow began, in animation frames. With a start-up of 6 and 2 active
        // frames, the box appears at frame 6 and goes before frame 8, or before 6 + kMinBoxFrames
        // if that minimum is above 2.
        const double frame = (now - startedAt) * AttackPhases::kFramesPerSecond;
        return frame >= phases.startup && frame < phases.startup + std::max(phases.active, kMinBoxFrames);
    };
    // Twice, a hair apart: one-pixel lines are lost against the crowd.
    const auto drawBox = [&](const glm::vec3& centre, const glm::vec3& half) {
        lines.box(centre, half, glm::quat(1.f, 0.f, 0.f, 0.f), kHit);
        lines.box(centre, half + glm::vec3(0.012f), glm::quat(1.f, 0.f, 0.f, 0.f), kHit);
    };
    glm::vec3 centre, half;
    const auto* combat = playerFighter() ? playerFighter()->component<PlayerCombat>() : nullptr;
    // Relies on refreshFighter having run earlier in the same frame, so that shownAttack_ and
    // phases_ belong to the current blow. hitBox fills centre and half, so they may be used only
    // after it returns true.
    if (combat && shownAttack_ && phases_ && live(*phases_, combat->lastAttackTime) && combat->hitBox(centre, half))
        drawBox(centre, half);
    auto* d = dummy.get();
    if (!d) return;
    // The dummy's count of started attacks reveals a new blow, even one of the same kind as the
    // last. Its start is taken as the time of the frame that notices the change, and the phases
    // are looked up once per blow.
    if (d->attacksStarted() != dummyAttack_) {
        dummyAttack_ = d->attacksStarted();
        dummyAttackAt_ = now;
        const auto* controller = d->animator && d->animator->animator ? d->animator->animator->controller.get() : nullptr;
        dummyPhases_ = controller ? AttackPhases::of(d->lastAttack, *controller) : std::nullopt;
    }
    if (dummyPhases_ && live(*dummyPhases_, dummyAttackAt_) && d->hitBox(centre, half)) drawBox(centre, half);
}

void TrainingLab::refreshCombo(double now) {
    // With a window of 1 s, blows at 1.0 and 1.5 make a combo of 2, and at 2.6 it drops to 0
    // because 1.1 s have passed. A single blow shows no text.
    if (combo_ > 0 && now - lastPlayerBlowAt_ > comboWindow) combo_ = 0;
    if (combo_ == shownCombo_) return;
    shownCombo_ = combo_;
    write(comboText.get(), combo_ >= 2 ? fmt::format("{} HIT COMBO", combo_) : std::string());
}

void TrainingLab::refreshDamageNumbers(double now) {
    const auto* camera = engine::Camera::main(world());
    for (std::size_t i = 0; i < floating_.size(); ++i) {
        auto* text = damageNumbers[i].get();
        if (!text || !text->object().activeSelf()) continue;
        const double age = now - floating_[i].shownAt;
        engine::Object* over = floating_[i].over.get();
        // A number goes when its time is up, when its fighter no longer exists, or when there is
        // no camera to place it by. Its slot is then free to be shown again by healthChanged.
        if (age > damageRise || !over || !camera) {
            text->object().setActive(false);
            continue;
        }
        // t runs from 0 to 1 over the number's life. Halfway, the number is 1.95 + 0.225 = 2.175
        // above the fighter's position with an alpha of 0.75, so it fades slowly at first and fast
        // at the end.
        const float t = static_cast<float>(age / damageRise);
        const glm::vec3 above = over->transform().position() + glm::vec3(0.f, 1.95f + 0.45f * t, 0.f);
        const glm::vec3 pixel = camera->worldToScreen(above);
        if (auto* rect = text->component<engine::UiRect>()) rect->movePivotTo(glm::vec2(pixel));
        text->color.a = 1.f - t * t;
    }
}

// The damage is the difference between the health remembered for the fighter and its current
// health; the percentage sent with the event is not used.
void TrainingLab::healthChanged(engine::Object* fighter) {
    const auto* health = fighter ? fighter->component<Health_agwrhone>() : nullptr;
    if (!health) return;
    KnownHealth* known = nullptr;
    for (auto& k : health_)
        if (k.fighter == fighter) known = &k;
    if (!known) {
        // First news of this fighter: it had full health before this change.
        known = std::find_if(health_.begin(), health_.end(), [](const KnownHealth& k) { return !k.fighter; });
        // With no free slot, the first one is given up to the new fighter.
        if (known == health_.end()) known = &health_[0];
        *known = {fighter, health->MaxHp};
    }
    const int damage = known->hp - health->CurrentHp;
    // Stored before the check below, so that healing, which gives a negative damage, still moves
    // the base for the next blow. From 100 to 88 gives 12 and shows "-12".
    known->hp = health->CurrentHp;
    if (damage <= 0) return;
    const double now = time().gameTime();
    if (fighter->tag() != "Player") {
        // A blow within the window extends the run; the first one, or one that comes too late,
        // starts again at 1.
        combo_ = now - lastPlayerBlowAt_ <= comboWindow ? combo_ + 1 : 1;
        lastPlayerBlowAt_ = now;
    }
    if (damageNumbers.empty()) return;
    // The numbers are used in turn: with 4 of them, the fifth blow takes over the first one's text
    // even if it is still rising.
    const std::size_t slot = nextNumber_++ % damageNumbers.size();
    auto* text = damageNumbers[slot].get();
    if (!text) return;
    floating_[slot] = {engine::ObjectRef(fighter), now};
    write(text, fmt::format("-{}", damage));
    text->object().setActive(true);
}

void TrainingLab::inputPressed(INPUTACTION action) {
    const char letter = inputLetter(action);
    if (!letter) return;
    // Shifts the letters one place towards the front, which drops the oldest and frees the last
    // place for the new one.
    std::rotate(inputs_.begin(), inputs_.begin() + 1, inputs_.end());
    inputs_.back() = letter;
    inputCount_ = std::min(inputCount_ + 1, kInputsShown);
    writeInputs();
}

void TrainingLab::writeInputs() {
    std::string line = "INPUT ";
    // Letters fill the array from the back, so unused places lie in front. With 8 places and 2
    // inputs so far, the loop starts at 6 and skips the empty ones.
    for (int i = kInputsShown - inputCount_; i < kInputsShown; ++i) {
        line += ' ';
        line += inputs_[static_cast<std::size_t>(i)];
    }
    write(inputText.get(), std::move(line));
}

void TrainingLab::setGuard(DUMMYGUARD guard) {
    if (auto* d = dummy.get()) d->guard = guard;
    writeGuard();
}

void TrainingLab::DummyRecord() {
    if (!dummy) return;
    if (recording_.mode() == DummyRecording::Mode::Recording) {
        recording_.stop();
        controlDummy(false);
    } else {
        // Also reached during a playback, so the record button can be pressed without stopping the
        // dummy first.
        recording_.record();
        controlDummy(true);
    }
    writeRecording();
}

void TrainingLab::DummyPlay() {
    auto* d = dummy.get();
    if (!d) return;
    // Ends a recording in progress by giving the player their fighter back, so that they can face
    // the dummy while it replays.
    if (controllingDummy_) controlDummy(false);
    if (recording_.mode() == DummyRecording::Mode::Playing) {
        recording_.stop();
        d->Control({});  // it stands again
    } else {
        recording_.play();
    }
    writeRecording();
}

void TrainingLab::controlDummy(bool on) {
    // Keeps subscribing and unsubscribing in pairs: a repeated call would otherwise overwrite live
    // tokens or release ones already given back.
    if (on == controllingDummy_) return;
    controllingDummy_ = on;
    // Input left over from an earlier recording must not enter the first frame of this one.
    live_ = {};
    engine::Object* fighter = playerFighter();
    auto* movement = fighter ? fighter->component<PlayerMovement>() : nullptr;
    auto* combat = fighter ? fighter->component<PlayerCombat>() : nullptr;
    if (on) {
        stickToken_ = InputManager::onInputEvent.subscribe([this](glm::vec2 stick) { live_.stick = stick; });
        pressToken_ = InputManager::onCombatInputEvent.subscribe([this](INPUTACTION action) {
            // A press is held until stepDummy consumes it, so one that arrives between two steps
            // is not lost, and a kick does not erase a punch.
            live_.punch = live_.punch || action == INPUTACTION::PUNCH;
            live_.kick = live_.kick || action == INPUTACTION::KICK;
        });
        // The player's fighter stops where it stands: its own movement takes the stop, and since
        // it is switched off before the physics step that would apply it, the body is halted too.
        if (movement) movement->InputEvent(glm::vec2(0.f));
        if (auto* body = fighter ? fighter->component<engine::RigidBody>() : nullptr)
            body->setVelocity({0.f, body->velocity().y, 0.f});
    } else {
        InputManager::onInputEvent.unsubscribe(stickToken_);
        InputManager::onCombatInputEvent.unsubscribe(pressToken_);
        stickToken_ = pressToken_ = 0;
        // An empty frame releases the dummy from the last input it was given.
        if (auto* d = dummy.get()) d->Control({});
    }
    // Switches the player's fighter off while the dummy is controlled and on again afterwards, so
    // whatever ends a recording has to come through controlDummy(false).
    if (movement) movement->setEnabled(!on);
    if (combat) combat->setEnabled(!on);
}

void TrainingLab::stepDummy() {
    auto* d = dummy.get();
    if (!d) {
        recording_.stop();
        return;
    }
    // Blocking is a held key, so it is polled at each step instead of being collected from press
    // events.
    live_.block = InputManager::isDefendKeyDown();
    // The dummy is moved by this one call both while being recorded and while being played back. A
    // null frame leaves it alone.
    if (const ControlFrame* frame = recording_.step(live_)) d->Control(*frame);
    // Presses count once; the stick comes again with the next movement event.
    live_ = {};
    if (controllingDummy_ && recording_.mode() != DummyRecording::Mode::Recording) controlDummy(false);  // full
    if (shown_) writeRecording();
}

void TrainingLab::writeRecording() {
    const DummyRecording::Mode mode = recording_.mode();
    // Recordings are counted at 60 frames per second and cut to whole tenths: 95 frames give 950 /
    // 60 = 15, or 1.5 s.
    const auto tenths = [](std::size_t frames) { return static_cast<long>(frames * 10 / 60); };
    const long now = mode == DummyRecording::Mode::Playing ? tenths(recording_.position()) : tenths(recording_.length());
    // stepDummy calls this at each step while the overlay is open; comparing tenths limits the
    // rewriting to about ten times a second.
    if (mode == shownMode_ && now == shownTenths_) return;
    shownMode_ = mode;
    shownTenths_ = now;
    const double length = static_cast<double>(recording_.length()) / 60.0;
    switch (mode) {
        case DummyRecording::Mode::Recording: write(recordText.get(), fmt::format("RECORDING  {:.1f} s", length)); break;
        case DummyRecording::Mode::Playing:
            write(recordText.get(), fmt::format("PLAYBACK  {:.1f} / {:.1f} s", static_cast<double>(now) / 10.0, length));
            break;
        case DummyRecording::Mode::Stopped:
            write(recordText.get(), recording_.length() ? fmt::format("RECORDED  {:.1f} s", length) : std::string("NO RECORDING"));
            break;
    }
    // The labels name what the next press does, so the button of the running mode reads STOP.
    write(recordLabel.get(), mode == DummyRecording::Mode::Recording ? "STOP" : "RECORD");
    write(playLabel.get(), mode == DummyRecording::Mode::Playing ? "STOP" : "PLAY");
}

void TrainingLab::writeGuard() {
    const auto* d = dummy.get();
    write(dummyText.get(), d ? fmt::format("DUMMY  {}", guardName(d->guard)) : std::string("no dummy"));
}

}  // namespace game
