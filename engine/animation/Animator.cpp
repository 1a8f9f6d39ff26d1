/*
 * Runs a controller as a state machine that poses an object's bones. A step looks for a
 * transition, advances the clocks, blends the current state with the one fading out into pose_,
 * applies it, adds root motion and then raises the clip's events. running_ is the controller that
 * the parameters and behaviours were set up for; ensureStarted() compares it with controller.asset
 * and starts again when they differ. changes_ goes up with each start and transition, so a loop
 * that calls out can see that a callback has moved the machine on.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::describe(Describe<Animator>& d) {
    d.field("controller", &Animator::controller)
        .field("applyRootMotion", &Animator::applyRootMotion)
        .field("speed", &Animator::speed);
}

// ---------------------------------------------------------------- life cycle

void Animator::onCreate() { ensureStarted(); }

void Animator::onEnable() {
    // everEnabled_ keeps the first enabling from restarting a machine that onCreate() has just
    // started, which would send the enter callbacks of the default state twice.
    if (everEnabled_ && running_) start();  // enabling again restarts the machine
    everEnabled_ = true;
    if (auto* system = services().get<AnimationSystem>()) system->add(*this);
    else Log::warning("animator on '" + object().name() + "' will not play: the world has no AnimationSystem");
}

void Animator::onDisable() {
    if (auto* system = services().get<AnimationSystem>()) system->remove(*this);
}

void Animator::setController(std::shared_ptr<const AnimatorController> asset) {
    controller.asset = std::move(asset);
    // Without this, setting the controller that is already running would compare equal in
    // ensureStarted() and not restart it.
    running_.reset();
    ensureStarted();
}

bool Animator::setController(std::string_view name) {
    auto asset = AnimatorController::find(resources(), name);
    if (!asset) {
        Log::error("animator on '" + object().name() + "': no controller named '" + std::string(name) + "'");
        return false;
    }
    setController(std::move(asset));
    return true;
}

bool Animator::ensureStarted() {
    // Called at the start of most operations, so the usual case is one pointer comparison. It also
    // notices when the public controller field was assigned directly. With no controller on either
    // side the result is false.
    if (controller.asset == running_) return static_cast<bool>(running_);
    if (!controller.asset) {
        running_.reset();
        parameters_.reset(nullptr);
        behaviours_.clear();
        bones_.clear();
        current_ = previous_ = -1;
        fading_ = false;
        return false;
    }
    bones_.clear();  // another controller may name other bones
    start();
    return true;
}

void Animator::start() {
    running_ = controller.asset;
    const AnimatorController& c = *running_;
    parameters_.reset(&c);
    behaviours_.clear();
    // One list per state, empty for states without behaviours, so a state index can be used here
    // directly.
    behaviours_.resize(c.states().size());
    // The controller is shared and const, so each animator works on its own copies of the
    // behaviours.
    for (std::size_t s = 0; s < c.states().size(); ++s)
        for (const auto& entry : c.states()[s].behaviours) behaviours_[s].push_back(entry.type->copy(*entry.prototype));
    fading_ = false;
    previous_ = -1;
    current_ = c.defaultState();
    // The state is complete before the first callback runs, because an onStateEnter may itself
    // call play() and leave this state again.
    currentClock_.restart();
    currentEntered_ = true;
    const auto change = ++changes_;
    for (auto& b : behaviours_[static_cast<std::size_t>(current_)]) {
        b->onStateEnter(*this);
        if (changes_ != change) return;
    }
}

// Binds the controller's bone names to the object on first need and sizes the per-bone arrays. It
// does nothing until bones_ is cleared again.
void Animator::ensureBones() {
    if (bones_.bound()) return;
    bones_.bind(*running_, object());
    const std::size_t count = bones_.size();
    pose_.resize(count);
    frozen_.resize(count);
    // Both poses begin at rest, so a fade that starts before the first step has something to blend
    // from.
    for (std::size_t i = 0; i < count; ++i) pose_[i] = frozen_[i] = bones_.rest(i);
    // Where two names of the controller lead to one bone, the first track of a clip wins.
    const auto& states = running_->states();
    // A table of states by bones, with -1 where a state's clip does not move the bone. It saves
    // looking names up for each bone in each frame.
    tracks_.assign(states.size() * count, -1);
    for (std::size_t s = 0; s < states.size(); ++s)
        for (std::size_t slot = 0; slot < states[s].boneTracks.size(); ++slot) {
            const int bone = bones_.boneOf(slot);
            if (bone < 0) continue;
            int& track = tracks_[s * count + static_cast<std::size_t>(bone)];
            if (track < 0) track = states[s].boneTracks[slot];
        }
}

const AnimatorState& Animator::state(int index) const { return running_->states()[static_cast<std::size_t>(index)]; }

// ---------------------------------------------------------------- parameters

void Animator::setValue(HashedName name, ParameterType type, auto&& assign) {
    // Start first: starting later would reset the parameters and lose the value set here.
    ensureStarted();
    const int index = parameters_.resolve(name, type, object().name());
    if (index >= 0) assign(parameters_.at(index));
}

void Animator::setTrigger(HashedName name) {
    // The flag stays up until a transition consumes it or resetTrigger() clears it, so it need not
    // be set in the frame in which the transition becomes possible.
    setValue(name, ParameterType::Trigger, [](auto& v) { v.flag = true; });
}
void Animator::resetTrigger(HashedName name) {
    setValue(name, ParameterType::Trigger, [](auto& v) { v.flag = false; });
}
void Animator::setBool(HashedName name, bool value) {
    setValue(name, ParameterType::Bool, [value](auto& v) { v.flag = value; });
}
void Animator::setFloat(HashedName name, float value) {
    setValue(name, ParameterType::Float, [value](auto& v) { v.number = value; });
}
void Animator::setInt(HashedName name, int value) {
    setValue(name, ParameterType::Int, [value](auto& v) { v.integer = value; });
}

// Reading starts the machine too: that is lazy set-up, not a change anyone can see.
bool Animator::isTriggerSet(HashedName name) const {
    const_cast<Animator*>(this)->ensureStarted();
    const int i = parameters_.resolve(name, ParameterType::Trigger, object().name());
    return i >= 0 && parameters_.at(i).flag;
}
bool Animator::getBool(HashedName name) const {
    const_cast<Animator*>(this)->ensureStarted();
    const int i = parameters_.resolve(name, ParameterType::Bool, object().name());
    return i >= 0 && parameters_.at(i).flag;
}
float Animator::getFloat(HashedName name) const {
    const_cast<Animator*>(this)->ensureStarted();
    const int i = parameters_.resolve(name, ParameterType::Float, object().name());
    return i >= 0 ? parameters_.at(i).number : 0.f;
}
int Animator::getInt(HashedName name) const {
    const_cast<Animator*>(this)->ensureStarted();
    const int i = parameters_.resolve(name, ParameterType::Int, object().name());
    return i >= 0 ? parameters_.at(i).integer : 0;
}
bool Animator::hasParameter(HashedName name) const {
    // Asks the asset itself, so the machine need not be started for it.
    return controller.asset && controller.asset->findParameter(name) >= 0;
}

// ---------------------------------------------------------------- states

bool Animator::play(HashedName name) { return crossFade(name, 0.f); }

// Also serves play(), with 0 seconds. Naming the current state is allowed: it starts again from
// the beginning, with its exit and enter callbacks.
bool Animator::crossFade(HashedName name, float seconds) {
    if (!ensureStarted()) {
        Log::warning("animator on '" + object().name() + "' has no controller; cannot play '" +
                     std::string(name.text()) + "'");
        return false;
    }
    const int target = running_->findState(name);
    if (target < 0) {
        Log::warning("animator on '" + object().name() + "': controller '" + running_->name() + "' has no state '" +
                     std::string(name.text()) + "'");
        return false;
    }
    // Not interruptible, so the controller's own transitions wait until this fade is over. Another
    // crossFade() call does not wait, because only tryTransitions() looks at that flag.
    beginTransition(target, std::max(seconds, 0.f), false);
    return true;
}

bool Animator::hasState(HashedName name) const { return controller.asset && controller.asset->findState(name) >= 0; }

std::string_view Animator::currentStateName() const {
    if (!running_ || current_ < 0) return {};
    return state(current_).name;
}

float Animator::normalizedTime() const {
    if (!running_ || current_ < 0) return 0.f;
    return currentClock_.normalizedTime(state(current_));
}

// ---------------------------------------------------------------- the step

void Animator::step(float delta) {
    if (!ensureStarted()) return;
    const auto keep = running_;  // callbacks may switch controllers; this one stays alive meanwhile
    ensureBones();
    // A negative speed counts as 0: the animator stands still and does not play backwards. Each
    // state's own speed is multiplied in separately below.
    const float scaled = delta * std::max(speed, 0.f);

    tryTransitions();

    const AnimatorState& now = state(current_);
    glm::vec3 root = currentClock_.advance(now, scaled * now.speed);
    float weight = 1.f;
    if (fading_) {
        glm::vec3 fadingRoot(0.f);
        // A frozen pose has no clock to advance, so it adds no root motion, and that of the new
        // state grows with the weight.
        if (!fadingFromFrozen_) {
            const AnimatorState& before = state(previous_);
            fadingRoot = previousClock_.advance(before, scaled * before.speed);
        }
        // The fade runs on the animator's scaled time, without the speed of either state. A fade
        // of 0.2 seconds at 0.05 per step has weights 0.25, 0.5, 0.75 and 1, the first of them in
        // the step that began it.
        fadeElapsed_ += scaled;
        weight = fadeDuration_ > 0.f ? std::min(1.f, fadeElapsed_ / fadeDuration_) : 1.f;
        root = glm::mix(fadingRoot, root, weight);
    }
    computePose(weight);
    bones_.apply(pose_);
    if (fading_ && weight >= 1.f) {
        fading_ = false;
        previous_ = -1;
    }
    if (applyRootMotion && root != glm::vec3(0.f)) transform().setLocalPosition(transform().localPosition() + root);

    // Last, so that the methods called find the bones and the position of this step already in
    // place.
    raiseEvents();
}

void Animator::tryTransitions() {
    if (fading_ && !fadeInterruptible_) return;
    // Transitions from any state go before those of the current state, and within each list the
    // first that can be taken wins.
    for (const auto& t : running_->anyStateTransitions()) {
        // Without this a condition that stays true, such as a bool, would restart the state in
        // every step.
        if (t.target == current_ && !t.canReenter) continue;
        if (canTake(t)) {
            // Consumed before the transition begins, since its callbacks may set the same trigger
            // anew and that one must not be lost.
            parameters_.consumeTriggers(t);
            beginTransition(t.target, t.blendDuration, t.interruptible);
            return;
        }
    }
    for (const auto& t : state(current_).transitions) {
        if (canTake(t)) {
            parameters_.consumeTriggers(t);
            beginTransition(t.target, t.blendDuration, t.interruptible);
            return;
        }
    }
}

bool Animator::canTake(const StateTransition& t) const {
    // The exit time is compared with the current state's normalized time; the conditions must hold
    // in addition to it.
    if (t.hasExitTime && currentClock_.normalizedTime(state(current_)) < t.exitTime) return false;
    return parameters_.holdsAll(t);
}

// Makes `target` the current state and sets up the fade, then notifies the behaviours of the state
// left and of the one entered. All members are settled before the first notice, since a callback
// may call back in here.
void Animator::beginTransition(int target, float blend, bool interruptible) {
    const int left = current_;
    const bool leftWasEntered = currentEntered_;
    if (blend > 0.f) {
        // crossFade() can come before the first step, when the pose arrays have no size yet.
        ensureBones();
        if (fading_) {
            // Interrupted: fade on from what is shown now rather than jumping.
            frozen_ = pose_;
            fadingFromFrozen_ = true;
            previous_ = -1;
        } else {
            previous_ = left;
            // The state being left keeps its own clock, so it plays on while it fades out.
            previousClock_ = currentClock_;
            fadingFromFrozen_ = false;
        }
        fading_ = true;
        fadeElapsed_ = 0.f;
        fadeDuration_ = blend;
        fadeInterruptible_ = interruptible;
    } else {
        fading_ = false;
        previous_ = -1;
    }
    current_ = target;
    currentClock_.restart();
    // Stays false while the exit notices run. If an onStateExit of A, on the way to B, plays C,
    // the inner call finds B not entered and sends it no exit notice. The outer call then stops,
    // so B gets neither notice.
    currentEntered_ = false;

    // A behaviour that changes the state from its callback ends this round of notices.
    const auto change = ++changes_;
    if (leftWasEntered && left >= 0)
        for (auto& b : behaviours_[static_cast<std::size_t>(left)]) {
            b->onStateExit(*this);
            if (changes_ != change) return;
        }
    currentEntered_ = true;
    for (auto& b : behaviours_[static_cast<std::size_t>(target)]) {
        b->onStateEnter(*this);
        if (changes_ != change) return;
    }
}

glm::quat Animator::sampleBone(int stateIndex, std::size_t bone, float time) const {
    // Rows are states and columns are bones: with 3 bones, bone 1 of state 2 is entry 7. A bone
    // without a track takes its rest rotation, so it does not keep what the state before left
    // there.
    const int track = tracks_[static_cast<std::size_t>(stateIndex) * bones_.size() + bone];
    return track < 0 ? bones_.rest(bone) : state(stateIndex).clip->tracks()[static_cast<std::size_t>(track)].sample(time);
}

void Animator::computePose(float weight) {
    const float nowTime = currentClock_.sampleTime(state(current_));
    // At full weight the old state would add nothing, so it is not sampled.
    const bool blending = fading_ && weight < 1.f;
    const bool fromState = blending && !fadingFromFrozen_;
    const float beforeTime = fromState ? previousClock_.sampleTime(state(previous_)) : 0.f;
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        glm::quat q = sampleBone(current_, i, nowTime);
        // Goes from the old rotation at weight 0 to the new one at weight 1. The old one is
        // sampled from the fading state, or taken from the frozen pose if the fade interrupted
        // another.
        if (blending) q = glm::slerp(fromState ? sampleBone(previous_, i, beforeTime) : frozen_[i], q, weight);
        pose_[i] = q;
    }
}

void Animator::raiseEvents() {
    // Taken before the first event. The callback returns false once a handler has changed the
    // state, switched the animator off or replaced the controller, as the remaining events belong
    // to a state that is no longer playing here.
    const auto change = changes_;
    currentClock_.eventsOfLastStep(state(current_), [&](const AnimationEvent& event) {
        object().sendMessage(event.method, event.arg);
        return changes_ == change && activeAndEnabled() && running_ == controller.asset;
    });
}

}  // namespace engine
