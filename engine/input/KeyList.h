#pragma once
// Reading lists of key names ("Z", "Left", "Pad2", 122) from the input data files.
#include <string>
#include <vector>

#include "engine/core/JsonDocument.h"

namespace engine::detail {

// `value` must be an array of key names or codes; errors name the file, position and field.
std::vector<int> readKeyList(const JsonDocument& doc, const std::string& pointer, const std::string& field,
                             const Json& value);
// Fails on any member of `object` that is not in `known`.
void rejectUnknownMembers(const JsonDocument& doc, const std::string& pointer, const Json& object,
                          std::initializer_list<std::string_view> known);

}  // namespace engine::detail
