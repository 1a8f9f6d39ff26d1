/*
 * Checks and reads single fields of a JSON record, throwing FighterFileError at the first one that
 * is wrong. The typed readers all fetch through member, which deals with absent keys, then test
 * the type and range before converting. The caller passes the path of the enclosing record, and
 * join adds the key to it for the message. Nothing is changed in the document, and a value that is
 * returned has passed its checks. A separate helper finds a component in a template document.
 */
#pragma once
// Reads the fields of the game's data files (fighters, levels); every complaint names the
// file and the dotted path of the field.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/core/JsonDocument.h"
#include "game/core/FighterFile.h"

namespace game {

// Reads one file's fields; every complaint names the file and the dotted path of the field.
class FieldChecker {
public:
    FieldChecker(std::string file, const FighterBase& base) : file_(std::move(file)), base_(base) {}

    // Never returns, so the readers can use a value straight after their check without an else
    // branch.
    [[noreturn]] void fail(const std::string& field, const std::string& message) const {
        throw FighterFileError(file_, field, message);
    }

    const engine::Json& member(const engine::Json& object, const std::string& path, const std::string& key, bool required = true) const {
        // One shared null stands in for every absent optional field, so a reference can be
        // returned without adding the key to the document.
        static const engine::Json missing;
        if (!object.contains(key)) {
            if (required) fail(join(path, key), "missing");
            return missing;
        }
        return object.at(key);
    }
    std::string string(const engine::Json& object, const std::string& path, const std::string& key) const {
        const engine::Json& v = member(object, path, key);
        if (!v.is_string() || v.get<std::string>().empty()) fail(join(path, key), "expected a non-empty text");
        return v.get<std::string>();
    }
    double number(const engine::Json& object, const std::string& path, const std::string& key, double low, double high) const {
        const engine::Json& v = member(object, path, key);
        if (!v.is_number()) fail(join(path, key), "expected a number");
        const double d = v.get<double>();
        // Both ends are allowed. Written as a negated test so that NaN, which fails every
        // comparison, is refused too.
        if (!(d >= low && d <= high))
            fail(join(path, key), "expected a number from " + trim(low) + " to " + trim(high) + ", found " + trim(d));
        return d;
    }
    int whole(const engine::Json& object, const std::string& path, const std::string& key, int low, int high) const {
        const engine::Json& v = member(object, path, key);
        if (!v.is_number_integer()) fail(join(path, key), "expected a whole number");
        // Compared in the wider type first; narrowing to int before the test could wrap a huge
        // number into the range.
        const auto i = v.get<long long>();
        if (i < low || i > high) fail(join(path, key), "expected " + std::to_string(low) + " to " + std::to_string(high));
        return static_cast<int>(i);
    }
    const engine::Json& object(const engine::Json& parent, const std::string& path, const std::string& key, bool required = true) const {
        const engine::Json& v = member(parent, path, key, required);
        // An optional object that is absent or written as null comes back as null, so the caller
        // must test for that before reading members from it.
        if (!required && v.is_null()) return v;
        if (!v.is_object()) fail(join(path, key), "expected an object");
        return v;
    }
    const engine::Json& array(const engine::Json& parent, const std::string& path, const std::string& key, std::size_t minimum) const {
        const engine::Json& v = member(parent, path, key);
        if (!v.is_array()) fail(join(path, key), "expected a list");
        if (v.size() < minimum) fail(join(path, key), "expected at least " + std::to_string(minimum) + " entries");
        return v;
    }
    bool flag(const engine::Json& object, const std::string& path, const std::string& key) const {
        const engine::Json& v = member(object, path, key);
        if (!v.is_boolean()) fail(join(path, key), "expected true or false");
        return v.get<bool>();
    }
    std::string colour(const engine::Json& object, const std::string& path, const std::string& key) const {
        const std::string c = string(object, path, key);
        // Seven characters in all: "#1A2b3C" passes and is returned as "#1a2b3c", while the short
        // form "#abc" is refused. The length is tested first, so c[0] exists.
        const bool ok = c.size() == 7 && c[0] == '#' &&
                        std::all_of(c.begin() + 1, c.end(), [](unsigned char ch) { return std::isxdigit(ch) != 0; });
        if (!ok) fail(join(path, key), "expected a colour as #rrggbb, found \"" + c + "\"");
        return lower(c);
    }
    std::vector<double> vector3(const engine::Json& object, const std::string& path, const std::string& key) const {
        const engine::Json& v = member(object, path, key);
        // The size is tested before the elements, so the three indexed reads below always have an
        // entry.
        if (!v.is_array() || v.size() != 3 || !std::all_of(v.begin(), v.end(), [](const engine::Json& e) { return e.is_number(); }))
            fail(join(path, key), "expected three numbers");
        return {v[0].get<double>(), v[1].get<double>(), v[2].get<double>()};
    }
    std::string sound(const engine::Json& object, const std::string& path, const std::string& key) const {
        const std::string s = string(object, path, key);
        // The name must be among the base's sounds, so a misspelt one is reported with its field
        // here rather than when it is to be played.
        if (!base_.sounds.count(s)) fail(join(path, key), "no sound named \"" + s + "\"");
        return s;
    }
    // Catches misspelt optional fields, which would otherwise pass as absent.
    void onlyKnown(const engine::Json& object, const std::string& path, const std::set<std::string>& known) const {
        for (const auto& [key, value] : object.items())
            if (!known.count(key)) fail(join(path, key), "not a field of this record");
    }

    // "moves" and "damage" give "moves.damage"; at the top of the file the path is empty and the
    // key stands alone.
    static std::string join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string lower(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    }
    static std::string trim(double d) {
        std::string s = std::to_string(d);
        // to_string writes six decimals: 0.5 becomes "0.500000" and is cut to "0.5". For 100 the
        // cut stops at the point, leaving "100.", so the zeros before it survive and the next line
        // drops the point.
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

private:
    std::string file_;
    // Held by reference, so the base must outlive the checker.
    const FighterBase& base_;
};

// The right hand's bone under a fighter's root: where its weapon goes.
inline constexpr const char* kHandPath = "/Model/Root/Lift/Hips/Spine/Chest/UpperArmR/LowerArmR/HandR";

// The component of that type on a template document's root object, or nullptr.
inline engine::Json* rootComponent(engine::Json& doc, const std::string& type) {
    // The first match wins. The pointer returned leads into doc itself, so edits through it change
    // the document, and it must not be kept once the components list is altered.
    for (engine::Json& comp : doc["root"]["components"])
        if (comp.value("type", std::string()) == type) return &comp;
    return nullptr;
}

}  // namespace game
