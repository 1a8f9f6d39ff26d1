#include "game/flow/TrainingLab.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/InputManager.h"
#include "game/core/PlayerCombat.h"
#include "game/core/UnitAnimator.h"
#include "game/flow/AttackPhases.h"
#include "game/opponents/Opponents_EG12.h"

namespace game {

namespace {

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
        .method("DummyRandom", &TrainingLab::DummyRandom);
}

void TrainingLab::onStart() {
    if (!dummy) dummy = world().find<TrainingDummy>();
    floating_.assign(damageNumbers.size(), {});
    for (auto& number : damageNumbers)
        if (auto* t = number.get()) t->object().setActive(false);
    show(startOn);
}

void TrainingLab::onDestroy() { show(false); }

void TrainingLab::Toggle() { show(!shown_); }

void TrainingLab::show(bool on) {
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
        stateWritten_ = false;
        shownAttack_ = nullptr;
        shownCombo_ = -1;
        writeInputs();
        writeGuard();
        return;
    }
    Health_agwrhone::onHealthChange.unsubscribe(healthToken_);
    InputManager::onCombatInputEvent.unsubscribe(inputToken_);
    healthToken_ = inputToken_ = 0;
    for (std::size_t i = 0; i < damageNumbers.size(); ++i)
        if (auto* t = damageNumbers[i].get()) t->object().setActive(false);
}

void TrainingLab::onFrame() {
    if (const auto* input = world().get<engine::InputSystem>(); input && input->keyDown(toggleKey)) Toggle();
    if (!shown_) return;
    const double now = world().time().gameTime();
    refreshFighter();
    refreshCombo(now);
    refreshDamageNumbers(now);
    drawWires(now);
}

engine::Object* TrainingLab::playerFighter() {
    if (!player_) player_ = world().findWithTag("Player");
    return player_.get();
}

void TrainingLab::refreshFighter() {
    engine::Object* fighter = playerFighter();
    const auto* unit = fighter ? fighter->component<UnitState>() : nullptr;
    const auto* combat = fighter ? fighter->component<PlayerCombat>() : nullptr;
    if (!unit || !combat) return;
    const UNITSTATE state = unit->currentState;
    const DamageObject* attack = isAttackState(state) && combat->lastAttack ? &*combat->lastAttack : nullptr;
    // The same record starting again (the chain's first step twice) counts as a new attack.
    const bool sameAttack = attack == shownAttack_ && (!attack || attack->animTrigger == shownTrigger_);
    if (stateWritten_ && state == shownState_ && sameAttack) return;
    stateWritten_ = true;
    shownState_ = state;
    write(stateText.get(), fmt::format("STATE  {}", engine::EnumNames<UNITSTATE>::names[static_cast<std::size_t>(state)]));
    shownAttack_ = attack;
    shownTrigger_ = attack ? attack->animTrigger : std::string();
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
    phases_ = controller ? AttackPhases::of(*attack, *controller) : std::nullopt;
    write(phasesText.get(), phases_ ? fmt::format("start-up {}f   active {}f   recovery {}f", phases_->startup,
                                                  phases_->active, phases_->recovery)
                                    : std::string("frames unknown"));
}

void TrainingLab::drawWires(double now) {
    auto* lines = drawBoxes ? world().get<engine::DebugLines>() : nullptr;
    if (!lines) return;  // no 3D view to draw in
    static const glm::vec4 kHurt(0.25f, 1.f, 0.45f, 0.9f);
    static const glm::vec4 kHit(1.f, 0.2f, 0.15f, 1.f);
    engine::Object* fighter = playerFighter();
    engine::Object* opponent = dummy ? &dummy->object() : Opponents_EG12::Opponent.get();
    for (engine::Object* body : {fighter, opponent}) {
        const auto* capsule = body ? body->component<engine::CapsuleCollider>() : nullptr;
        if (!capsule || !body->activeInHierarchy()) continue;
        const glm::vec3 centre = body->transform().position() + capsule->centre;
        lines->capsule(centre - glm::vec3(0.f, capsule->height * 0.5f, 0.f), capsule->radius, capsule->height, kHurt);
    }
    const auto* combat = fighter ? fighter->component<PlayerCombat>() : nullptr;
    if (!combat || !shownAttack_ || !phases_) return;
    const double frame = (now - combat->lastAttackTime) * AttackPhases::kFramesPerSecond;
    const int shownFrames = std::max(phases_->active, kMinBoxFrames);
    if (frame < phases_->startup || frame >= phases_->startup + shownFrames) return;
    glm::vec3 centre, half;
    if (combat->hitBox(centre, half)) lines->box(centre, half, glm::quat(1.f, 0.f, 0.f, 0.f), kHit);
}

void TrainingLab::refreshCombo(double now) {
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
        if (age > damageRise || !over || !camera) {
            text->object().setActive(false);
            continue;
        }
        const float t = static_cast<float>(age / damageRise);
        const glm::vec3 above = over->transform().position() + glm::vec3(0.f, 1.95f + 0.45f * t, 0.f);
        const glm::vec3 pixel = camera->worldToScreen(above);
        if (auto* rect = text->component<engine::UiRect>()) rect->movePivotTo(glm::vec2(pixel));
        text->color.a = 1.f - t * t;
    }
}

void TrainingLab::healthChanged(engine::Object* fighter) {
    const auto* health = fighter ? fighter->component<Health_agwrhone>() : nullptr;
    if (!health) return;
    KnownHealth* known = nullptr;
    for (auto& k : health_)
        if (k.fighter == fighter) known = &k;
    if (!known) {
        // First news of this fighter: it had full health before this change.
        known = std::find_if(health_.begin(), health_.end(), [](const KnownHealth& k) { return !k.fighter; });
        if (known == health_.end()) known = &health_[0];
        *known = {fighter, health->MaxHp};
    }
    const int damage = known->hp - health->CurrentHp;
    known->hp = health->CurrentHp;
    if (damage <= 0) return;
    const double now = world().time().gameTime();
    if (fighter->tag() != "Player") {
        combo_ = now - lastPlayerBlowAt_ <= comboWindow ? combo_ + 1 : 1;
        lastPlayerBlowAt_ = now;
    }
    if (damageNumbers.empty()) return;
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
    std::rotate(inputs_.begin(), inputs_.begin() + 1, inputs_.end());
    inputs_.back() = letter;
    inputCount_ = std::min(inputCount_ + 1, kInputsShown);
    writeInputs();
}

void TrainingLab::writeInputs() {
    std::string line = "INPUT ";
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

void TrainingLab::writeGuard() {
    const auto* d = dummy.get();
    write(dummyText.get(), d ? fmt::format("DUMMY  {}", guardName(d->guard)) : std::string("no dummy"));
}

}  // namespace game
