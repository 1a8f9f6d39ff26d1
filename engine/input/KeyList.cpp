/*
 * Turns JSON arrays of key names or codes into key numbers and rejects unexpected members,
 * reporting each problem through the document with the JSON pointer of the offending spot.
 */
#include "engine/input/KeyList.h"

#include <algorithm>

#include "engine/input/KeyCode.h"

namespace engine::detail {

std::vector<int> readKeyList(const JsonDocument& doc, const std::string& pointer, const std::string& field,
                             const Json& value) {
    if (!value.is_array()) doc.fail(pointer, field, "expected an array of key names");
    std::vector<int> keys;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& entry = value[i];
        const std::string at = pointer + "/" + std::to_string(i);
        std::optional<int> code;
        // Text and numbers differ for digits: "1" is the digit key, code 49, while a bare 1 is
        // code 1.
        if (entry.is_string()) code = key::fromName(entry.get<std::string>());
        else if (entry.is_number_integer() && key::isValid(entry.get<int>())) code = entry.get<int>();
        // Fractions, booleans and out-of-range codes also end here. The dereference below relies
        // on fail not returning.
        if (!code) doc.fail(at, field, "'" + entry.dump() + "' is not a key name or key code");
        keys.push_back(*code);
    }
    return keys;
}

void rejectUnknownMembers(const JsonDocument& doc, const std::string& pointer, const Json& object,
                          std::initializer_list<std::string_view> known) {
    for (const auto& [name, value] : object.items())
        if (std::find(known.begin(), known.end(), name) == known.end())
            doc.fail(pointer + "/" + name, name, "unknown field");
}

}  // namespace engine::detail
