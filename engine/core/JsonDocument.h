#pragma once
// A parsed JSON data file (comments allowed) that can tell where each value stood in the
// text, so that loaders can report the line and column of a bad field.
//
// Loading is on every scene's path, reporting an error is not: the document keeps its text
// and works the positions out the first time one is asked for (a second pass over the text),
// so a good file is parsed once, without a table of positions.
//
// Limits, so that a hostile file gives an error rather than exhausting memory or the stack:
// at most kMaxDepth nested arrays and objects, at most kMaxFileBytes read from disk. The
// positions take memory in proportion to the text, whatever its shape.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/LoadError.h"

namespace engine {

class JsonDocument {
public:
    static constexpr std::size_t kMaxDepth = 256;
    static constexpr std::size_t kMaxFileBytes = 32u << 20;

    // Throws LoadError naming the file and position on a syntax error.
    static JsonDocument parse(std::string text, std::string fileName);
    static JsonDocument load(const std::filesystem::path& path, const std::string& displayName);
    // A document made from data already read (no text of its own): errors name the file only.
    static JsonDocument fromValue(Json root, std::string fileName);

    const Json& root() const { return root_; }
    const std::string& fileName() const { return fileName_; }

    // Position of the value at a JSON pointer ("/objects/0/name"); for object members this is
    // where the key stands. Unknown pointers give the position of the nearest known parent.
    SourcePosition positionOf(const std::string& pointer) const;

    [[noreturn]] void fail(const std::string& pointer, const std::string& field, const std::string& message) const;

private:
    struct SourceMap;  // the text, and its positions once asked for

    Json root_;
    std::string fileName_;
    std::shared_ptr<SourceMap> source_;  // none for a document made from a value
};

}  // namespace engine
