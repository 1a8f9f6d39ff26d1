/*
 * Gives a component its surroundings by forwarding to the World of its object, passing itself
 * along as the owner of delayed calls and sequences. Calls and assignments by name go through
 * type() instead. object_ and type_ are null until the component is attached, so a derived
 * constructor must not use these shortcuts.
 */
#include "engine/core/Component.h"

#include "engine/core/FieldInfo.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() : lifeline_(std::make_shared<Lifeline>()) { lifeline_->component = this; }

// Whoever still shares the lifeline then finds null instead of a pointer to a dead component.
Component::~Component() { lifeline_->component = nullptr; }

World& Component::world() const { return object_->world(); }
Transform& Component::transform() const { return object_->transform(); }
Services& Component::services() const { return object_->world(); }
WorldObjects& Component::objects() const { return object_->world(); }
WorldScenes& Component::scenes() const { return object_->world(); }
Time& Component::time() const { return object_->world().time(); }
Random& Component::random() const { return object_->world().random(); }
Resources& Component::resources() const { return object_->world().resources(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // A component not yet attached only records the flag, as it has no world to notify.
    if (object_) object_->world().componentEnabledChanged(*this);
}

// A component marked for destruction counts as inactive from then on, though it still exists.
bool Component::activeAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy() && !destroyRequested_; }

void Component::callLater(std::string_view method, float delay, const MethodArg& arg) {
    world().scheduleCall(*this, method, delay, 0.0, false, arg);
}

void Component::callRepeating(std::string_view method, float delay, float interval) {
    world().scheduleCall(*this, method, delay, interval, true, {});
}

void Component::cancelCalls() { world().cancelCalls(*this); }
void Component::cancelCalls(std::string_view method) { world().cancelCalls(*this, method); }
bool Component::isCallPending(std::string_view method) const { return world().isCallPending(*this, method); }
bool Component::isAnyCallPending() const { return world().isCallPending(*this); }

SequenceId Component::startSequence(Sequence sequence, std::string_view name) {
    return world().startSequence(*this, std::move(sequence), name);
}
void Component::stopSequence(std::string_view name) {
    // An empty name is what startSequence uses by default, so it identifies no sequence and stops
    // none.
    if (!name.empty()) world().stopSequences(*this, name);
}
void Component::stopSequence(SequenceId id) { world().stopSequence(id); }
void Component::stopAllSequences() { world().stopSequences(*this); }
bool Component::isSequenceRunning(SequenceId id) const { return world().isSequenceRunning(id); }

bool Component::invoke(std::string_view method, const MethodArg& arg) {
    const MethodInfo* m = type().findMethod(method);
    if (!m) return false;
    // Also false when arg does not convert to the method's parameter; the method is then not run.
    return m->call(*this, arg);
}

bool Component::setObjectField(std::string_view field, const ObjectRef& value) {
    const FieldInfo* f = type().findField(field);
    // Only ObjectRef fields have assignObject, so a field of another type gives false as well.
    if (!f || !f->assignObject) return false;
    f->assignObject(this, value);
    return true;
}

// Rethrows the current exception to sort it by type. A LoadError leaves this function and travels
// on to whoever resumed the sequence; anything else is logged and ends just this sequence.
void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const LoadError&) {
        throw;  // broken data ends the run, wherever it was found
    } catch (const std::exception& e) {
        Log::error(std::string("a sequence ended with an error: ") + e.what());
    } catch (...) {
        Log::error("a sequence ended with an unknown error");
    }
}

}  // namespace engine
