/*
 * Builds the table of input axes from JSON and finds axes by name. load and parse differ only in
 * where the document comes from; both hand it to fromDocument, which checks the entries in order
 * and gives up at the first bad one through doc.fail. The code after a check relies on doc.fail
 * not returning. Fields left out keep the defaults of AxisDefinition.
 */
#include "engine/input/AxisSet.h"

#include "engine/input/KeyList.h"

namespace engine {
namespace {

// A missing field gives the fallback; a present one must be a number from min to max, both ends
// allowed. Callers pass the field's current value as the fallback, so the defaults stay in
// AxisDefinition alone.
float readNumber(const JsonDocument& doc, const std::string& pointer, const Json& entry, const char* field,
                 float fallback, float min, float max) {
    if (!entry.contains(field)) return fallback;
    const Json& v = entry[field];
    const std::string at = pointer + "/" + field;
    if (!v.is_number()) doc.fail(at, field, "expected a number");
    const float f = v.get<float>();
    if (f < min || f > max)
        doc.fail(at, field, "must lie between " + std::to_string(min) + " and " + std::to_string(max));
    return f;
}

}  // namespace

AxisSet AxisSet::load(const std::filesystem::path& path, const std::string& displayName) {
    return fromDocument(JsonDocument::load(path, displayName));
}

AxisSet AxisSet::parse(std::string text, const std::string& displayName) {
    return fromDocument(JsonDocument::parse(std::move(text), displayName));
}

AxisSet AxisSet::fromDocument(const JsonDocument& doc) {
    const Json& root = doc.root();
    // The order of the tests matters: the key must be known to exist before the const lookup reads
    // it.
    if (!root.is_object() || !root.contains("axes") || !root["axes"].is_array())
        doc.fail("", "axes", "an axes file needs an \"axes\" array");
    detail::rejectUnknownMembers(doc, "", root, {"axes"});
    std::vector<AxisDefinition> axes;
    const Json& list = root["axes"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const std::string at = "/axes/" + std::to_string(i);
        if (!entry.is_object()) doc.fail(at, "axes", "expected an object");
        detail::rejectUnknownMembers(doc, at, entry,
                                     {"name", "negative", "positive", "pad", "invert", "deadZone", "sensitivity",
                                      "gravity", "snap"});
        AxisDefinition a;
        if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
            doc.fail(at, "name", "every axis needs a name");
        a.name = entry["name"].get<std::string>();
        // indexOf stops at the first match, so a second axis of the same name could not be reached
        // by name.
        for (const auto& other : axes)
            if (other.name == a.name) doc.fail(at + "/name", "name", "a second axis named '" + a.name + "'");
        if (entry.contains("negative")) a.negative = detail::readKeyList(doc, at + "/negative", "negative", entry["negative"]);
        if (entry.contains("positive")) a.positive = detail::readKeyList(doc, at + "/positive", "positive", entry["positive"]);
        if (entry.contains("pad")) {
            const Json& pad = entry["pad"];
            if (pad.is_string()) a.pad = padAxisFromName(pad.get<std::string>());
            // One test covers two mistakes: a value that is not a string leaves pad empty, just as
            // an unknown name does.
            if (!a.pad)
                doc.fail(at + "/pad", "pad",
                         "'" + pad.dump() + "' is not a pad axis (LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight)");
        }
        if (entry.contains("invert")) {
            if (!entry["invert"].is_boolean()) doc.fail(at + "/invert", "invert", "expected true or false");
            a.invert = entry["invert"].get<bool>();
        }
        if (entry.contains("snap")) {
            if (!entry["snap"].is_boolean()) doc.fail(at + "/snap", "snap", "expected true or false");
            a.snap = entry["snap"].get<bool>();
        }
        // The limit stays below 1 because the range above the dead zone is stretched to 0 … 1; at
        // 1 nothing would be left to stretch.
        a.deadZone = readNumber(doc, at, entry, "deadZone", a.deadZone, 0.f, 0.99f);
        a.sensitivity = readNumber(doc, at, entry, "sensitivity", a.sensitivity, 0.f, 1000.f);
        a.gravity = readNumber(doc, at, entry, "gravity", a.gravity, 0.f, 1000.f);
        // One key list alone, or the pad axis alone, is enough.
        if (a.negative.empty() && a.positive.empty() && !a.pad)
            doc.fail(at, "name", "axis '" + a.name + "' has neither keys nor a pad axis");
        axes.push_back(std::move(a));
    }
    return AxisSet(std::move(axes));
}

int AxisSet::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < axes_.size(); ++i)
        if (axes_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
