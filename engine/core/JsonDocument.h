#pragma once
// A parsed JSON data file (comments allowed) that remembers where each value stood in the
// text, so that loaders can report the line and column of a bad field.
#include <filesystem>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/LoadError.h"

namespace engine {

using Json = nlohmann::json;

class JsonDocument {
public:
    // Throws LoadError naming the file and position on a syntax error.
    static JsonDocument parse(std::string text, std::string fileName);
    static JsonDocument load(const std::filesystem::path& path, const std::string& displayName);

    const Json& root() const { return root_; }
    const std::string& fileName() const { return fileName_; }

    // Position of the value at a JSON pointer ("/objects/0/name"); for object members this is
    // where the key stands. Unknown pointers give the position of the nearest known parent.
    SourcePosition positionOf(const std::string& pointer) const;

    [[noreturn]] void fail(const std::string& pointer, const std::string& field, const std::string& message) const;

private:
    Json root_;
    std::string fileName_;
    std::unordered_map<std::string, SourcePosition> positions_;
};

}  // namespace engine
