#pragma once
// Writes generated data files readably: short objects and arrays on one line, longer ones
// one member per line, with a comment line on top.
#include <string>

#include <nlohmann/json.hpp>

namespace clipgen {

std::string jsonText(const nlohmann::ordered_json& value, const std::string& comment);
// Writes the file, creating its folder; throws on failure.
void writeFile(const std::string& path, const std::string& text);

}  // namespace clipgen
