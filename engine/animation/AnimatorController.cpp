/*
 * Turns a controller's JSON document into a shared, read-only AnimatorController and finds its
 * states and parameters by name. Parsing keeps a fixed order: parameters, the names of the states,
 * each state's content, the any-state transitions, then the default state, because later steps
 * turn names into positions in the lists filled earlier. From the result it derives one bone table
 * for the whole controller and two indexes sorted by hash, which the lookups search. A broken rule
 * ends the parse through a fail call, so no half-built controller is handed out.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AssetFields.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// Reads the parts of a controller that refer to each other. It holds references to the
// controller's own lists, so it sees entries as parse adds them and must not outlive them.
// Conditions can be read only after the parameters, and transitions only once the states have
// their names.
class ControllerReader {
public:
    ControllerReader(ReadContext& ctx, std::vector<AnimatorParameter>& parameters, std::vector<AnimatorState>& states)
        : ctx_(ctx), parameters_(parameters), states_(states) {}

    void readParameter(const Json& json) {
        const AssetFields fields(ctx_, json, {"name", "type", "default"});
        AnimatorParameter p;
        p.name = fields.required<std::string>("name");
        if (p.name.empty()) fields.fail("name", "a parameter needs a name");
        p.hash = HashedName::hashOf(p.name);
        // Equal names also have equal hashes, so the name is compared first to give the duplicate
        // its own message. Two different names with one hash are refused because lookup looks at
        // only one entry per hash and would miss the other.
        for (const auto& other : parameters_) {
            if (other.name == p.name) fields.fail("name", "the parameter '" + p.name + "' is defined twice");
            if (other.hash == p.hash)
                fields.fail("name", "'" + p.name + "' and '" + other.name + "' have the same hash; rename one");
        }
        p.type = fields.required<ParameterType>("type");
        switch (p.type) {
            case ParameterType::Trigger:
                if (fields.has("default")) fields.fail("default", "a trigger starts unset and has no default");
                break;
            case ParameterType::Bool: p.defaultBool = fields.optional<bool>("default", false); break;
            case ParameterType::Float: p.defaultFloat = fields.optional<float>("default", 0.f); break;
            case ParameterType::Int: p.defaultInt = fields.optional<int>("default", 0); break;
        }
        parameters_.push_back(std::move(p));
    }

    // Gives the state's position in the list, which is what transitions and the default state
    // store. The function has no return after the fail call, so it relies on fail never returning.
    int stateNamed(const AssetFields& fields, std::string_view key) const {
        const auto name = fields.required<std::string>(key);
        for (std::size_t i = 0; i < states_.size(); ++i)
            if (states_[i].name == name) return static_cast<int>(i);
        fields.fail(key, "no state named '" + name + "' in this controller");
    }

    TransitionCondition readCondition(const Json& json) const {
        const AssetFields fields(ctx_, json, {"parameter", "op", "value"});
        const auto name = fields.required<std::string>("parameter");
        TransitionCondition c;
        for (std::size_t i = 0; i < parameters_.size(); ++i)
            if (parameters_[i].name == name) c.parameter = static_cast<int>(i);
        if (c.parameter < 0) fields.fail("parameter", "no parameter named '" + name + "' in this controller");
        const ParameterType type = parameters_[static_cast<std::size_t>(c.parameter)].type;
        const std::string typeName(EnumNames<ParameterType>::names[static_cast<std::size_t>(type)]);

        const bool needsValue = type == ParameterType::Float || type == ParameterType::Int;
        // Triggers and bools have an obvious test to fall back on, but a number has none, so its
        // op must be written out. The default chosen on the next line is therefore only ever used
        // for triggers and bools.
        if (!fields.has("op") && needsValue) fields.fail("op", "missing (a condition on the " + typeName + " '" + name + "')");
        c.op = fields.optional<ConditionOp>("op", type == ParameterType::Trigger ? ConditionOp::Set : ConditionOp::True);
        bool fits = false;
        // The pairing matters beyond good form: consumeTriggers recognises a trigger by the op
        // Set. A trigger tested with "true" would hold just as well but would never be reset, and
        // a bool tested with "set" would be cleared by the transition.
        switch (type) {
            case ParameterType::Trigger: fits = c.op == ConditionOp::Set; break;
            case ParameterType::Bool: fits = c.op == ConditionOp::True || c.op == ConditionOp::False; break;
            case ParameterType::Float: fits = c.op == ConditionOp::Greater || c.op == ConditionOp::Less; break;
            case ParameterType::Int:
                fits = c.op == ConditionOp::Equals || c.op == ConditionOp::NotEquals || c.op == ConditionOp::Greater ||
                       c.op == ConditionOp::Less;
                break;
        }
        if (!fits) {
            const std::string op(EnumNames<ConditionOp>::names[static_cast<std::size_t>(c.op)]);
            fields.fail("op", "'" + op + "' is no condition on the " + typeName + " '" + name + "'");
        }
        if (needsValue) {
            if (type == ParameterType::Float) c.floatValue = fields.required<float>("value");
            else c.intValue = fields.required<int>("value");
        } else if (fields.has("value")) {
            fields.fail("value", "a condition on the " + typeName + " '" + name + "' takes no value");
        }
        return c;
    }

    StateTransition readTransition(const Json& json, bool fromAnyState) const {
        const AssetFields fields(ctx_, json,
                                 {"to", "conditions", "exitTime", "blend", "interruptible", "canReenter"});
        StateTransition t;
        t.target = stateNamed(fields, "to");
        forEachElement(fields, "conditions",
                       [&](std::size_t, const Json& c) { t.conditions.push_back(readCondition(c)); });
        // Kept apart from the value so that an exit time of 0 still counts as one: "exitTime": 0
        // without conditions passes the check below, while leaving out both is refused.
        t.hasExitTime = fields.has("exitTime");
        t.exitTime = fields.optional<float>("exitTime", 0.f);
        if (t.exitTime < 0.f) fields.fail("exitTime", "must not be negative");
        t.blendDuration = fields.optional<float>("blend", 0.f);
        // The negated comparison is also true for NaN, which a plain "less than 0" would let
        // through; isfinite turns away infinity.
        if (!(t.blendDuration >= 0.f) || !std::isfinite(t.blendDuration))
            fields.fail("blend", "must be a duration of 0 seconds or more");
        t.interruptible = fields.optional<bool>("interruptible", false);
        if (fields.has("canReenter") && !fromAnyState)
            fields.fail("canReenter", "only transitions from any state can re-enter; use a transition to the same state");
        t.canReenter = fields.optional<bool>("canReenter", false);
        // An empty condition list counts as fulfilled in holdsAll, so without an exit time nothing
        // would ever hold such a transition back.
        if (!t.hasExitTime && t.conditions.empty())
            ctx_.fail("a transition needs an exit time or at least one condition");
        return t;
    }

    StateBehaviourEntry readBehaviour(const Json& json) const {
        if (!json.is_object()) ctx_.fail("expected an object");
        StateBehaviourEntry entry;
        {
            ReadContext::Scope member(ctx_, "type", true);
            if (!json.contains("type") || !json["type"].is_string()) ctx_.fail("a behaviour needs a \"type\" name");
            const auto typeName = json["type"].get<std::string>();
            entry.type = StateBehaviourRegistry::global().find(typeName);
            if (!entry.type) ctx_.fail("unknown state behaviour type '" + typeName + "'");
        }
        // The fields are filled in while the instance can still be changed; once stored as the
        // prototype it is const, since all animators using this controller share it.
        auto instance = entry.type->create();
        entry.type->info.readFields(instance.get(), json, ctx_, {"type"});
        entry.prototype = std::move(instance);
        return entry;
    }

private:
    ReadContext& ctx_;
    std::vector<AnimatorParameter>& parameters_;
    std::vector<AnimatorState>& states_;
};

}  // namespace

// Builds the controller in one go and returns it as const. The clip source is called only during
// the parse and is not kept.
std::shared_ptr<const AnimatorController> AnimatorController::parse(const JsonDocument& doc, std::string name,
                                                                     const ClipSource& clips, Resources* resources) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController& c = *controller;
    c.name_ = std::move(name);
    ReadContext ctx(doc, resources);
    const AssetFields fields(ctx, doc.root(), {"parameters", "defaultState", "states", "anyState"});
    ControllerReader reader(ctx, c.parameters_, c.states_);

    forEachElement(fields, "parameters", [&](std::size_t, const Json& p) { reader.readParameter(p); });

    // Names first, so that transitions may lead to states further down the file.
    if (!fields.has("states")) fields.fail("states", "missing (a controller needs at least one state)");
    // This pass stores just name and hash, one state per array element, so position i in the file
    // is also position i in the list.
    forEachElement(fields, "states", [&](std::size_t, const Json& s) {
        const AssetFields state(ctx, s, {"name", "clip", "speed", "loop", "behaviours", "transitions"});
        AnimatorState st;
        st.name = state.required<std::string>("name");
        if (st.name.empty()) state.fail("name", "a state needs a name");
        st.hash = HashedName::hashOf(st.name);
        for (const auto& other : c.states_) {
            if (other.name == st.name) state.fail("name", "the state '" + st.name + "' is defined twice");
            if (other.hash == st.hash)
                state.fail("name", "'" + st.name + "' and '" + other.name + "' have the same hash; rename one");
        }
        c.states_.push_back(std::move(st));
    });
    if (c.states_.empty()) fields.fail("states", "a controller needs at least one state");

    // The second pass relies on that matching order to find the state it fills. The list no longer
    // grows here, so the reference to the state stays valid while its transitions are read.
    forEachElement(fields, "states", [&](std::size_t i, const Json& s) {
        const AssetFields state(ctx, s, {"name", "clip", "speed", "loop", "behaviours", "transitions"});
        AnimatorState& st = c.states_[i];
        if (state.has("clip")) {
            const auto clipName = state.required<std::string>("clip");
            st.clip = clips(clipName);
            if (!st.clip)
                state.fail("clip", "no clip named '" + clipName + "' (" + Resources::displayName("clips", clipName, ".json") +
                                       ")");
        }
        st.speed = state.optional<float>("speed", 1.f);
        if (!(st.speed >= 0.f) || !std::isfinite(st.speed)) state.fail("speed", "must be 0 or more");
        st.loop = state.optional<bool>("loop", false);
        forEachElement(state, "behaviours", [&](std::size_t, const Json& b) { st.behaviours.push_back(reader.readBehaviour(b)); });
        forEachElement(state, "transitions",
                       [&](std::size_t, const Json& t) { st.transitions.push_back(reader.readTransition(t, false)); });
    });
    forEachElement(fields, "anyState",
                   [&](std::size_t, const Json& t) { c.anyState_.push_back(reader.readTransition(t, true)); });
    // Without this field the default state stays 0, the first state in the file; the check for an
    // empty list above makes sure that one exists.
    if (fields.has("defaultState")) c.defaultState_ = reader.stateNamed(fields, "defaultState");

    // One table of bones for the whole controller, and each state's track for each bone.
    for (const auto& st : c.states_)
        if (st.clip)
            for (const auto& track : st.clip->tracks())
                if (std::find(c.bones_.begin(), c.bones_.end(), track.bone) == c.bones_.end()) c.bones_.push_back(track.bone);
    // Translates bone positions into track positions. If the first clip has tracks for hips and
    // spine and the second for spine and head, the table is hips, spine, head and the second state
    // gets -1, 0, 1. A state without a clip keeps -1 for every bone.
    for (auto& st : c.states_) {
        st.boneTracks.assign(c.bones_.size(), -1);
        if (!st.clip) continue;
        const auto& tracks = st.clip->tracks();
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            // The search always succeeds, because the loop above has entered the bone of every
            // track, so the result is a valid position.
            const auto bone = std::find(c.bones_.begin(), c.bones_.end(), tracks[t].bone) - c.bones_.begin();
            st.boneTracks[static_cast<std::size_t>(bone)] = static_cast<int>(t);
        }
    }

    // The sorting is done on separate index entries, because conditions and transitions already
    // store positions in the parameter and state lists, which must keep their file order.
    for (std::size_t i = 0; i < c.parameters_.size(); ++i)
        c.parameterIndex_.push_back({c.parameters_[i].hash, static_cast<int>(i)});
    for (std::size_t i = 0; i < c.states_.size(); ++i) c.stateIndex_.push_back({c.states_[i].hash, static_cast<int>(i)});
    auto byHash = [](const Index& a, const Index& b) { return a.hash < b.hash; };
    std::sort(c.parameterIndex_.begin(), c.parameterIndex_.end(), byHash);
    std::sort(c.stateIndex_.begin(), c.stateIndex_.end(), byHash);
    return controller;
}

// Parses on a cache miss, under a key that carries the folder name. A missing document gives
// nullptr, while a missing clip makes the parse fail.
std::shared_ptr<const AnimatorController> AnimatorController::find(Resources& resources, std::string_view name) {
    return resources.cached<AnimatorController>(
        "controllers/" + std::string(name), [&]() -> std::shared_ptr<const AnimatorController> {
            auto doc = loadAssetDocument(resources, "controllers", name);
            if (!doc) return nullptr;
            return parse(*doc, std::string(name),
                         [&resources](const std::string& clip) { return AnimationClip::find(resources, clip); },
                         &resources);
        });
}

// Binary search for the first entry whose hash is not below the wanted one, so the index must be
// sorted. With hashes 10, 20 and 30, a search for 25 stops at 30, which differs, and gives -1. The
// text is compared as well, so an unknown name that happens to share a hash is not taken for a
// known one.
int AnimatorController::lookup(const std::vector<Index>& index, HashedName name, const auto& nameOf) {
    const auto it = std::lower_bound(index.begin(), index.end(), name.hash(),
                                     [](const Index& e, std::uint64_t h) { return e.hash < h; });
    if (it == index.end() || it->hash != name.hash() || nameOf(it->index) != name.text()) return -1;
    return it->index;
}

int AnimatorController::findParameter(HashedName name) const {
    return lookup(parameterIndex_, name, [this](int i) -> const std::string& { return parameters_[static_cast<std::size_t>(i)].name; });
}

int AnimatorController::findState(HashedName name) const {
    return lookup(stateIndex_, name, [this](int i) -> const std::string& { return states_[static_cast<std::size_t>(i)].name; });
}

}  // namespace engine
