#pragma once
// An object template: a JSON description of one object tree, instanced by the world.
#include <string>
#include <utility>

#include "engine/core/JsonDocument.h"

namespace engine {

class Template {
public:
    Template(std::string name, JsonDocument doc) : name_(std::move(name)), doc_(std::move(doc)) {}
    const std::string& name() const { return name_; }
    const JsonDocument& document() const { return doc_; }
    const Json& rootDescription() const { return doc_.root().at("root"); }

private:
    std::string name_;
    JsonDocument doc_;
};

}  // namespace engine
