#pragma once
// Builds object trees from the JSON of a scene or template file. Objects come out inactive
// (no callbacks yet); references between them are resolved when the file is complete.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/JsonDocument.h"

namespace engine {

class World;
class Object;

class ObjectBuilder {
public:
    ObjectBuilder(World& world, const JsonDocument& doc);

    Object& build(const Json& spec, const std::string& pointer, Object* parent);
    // Resolves every object reference read so far against the ids of this file.
    void resolveReferences();

private:
    void readComponents(Object& object, const Json& list, const std::string& pointer);
    void applyCommon(Object& object, const Json& spec, const std::string& pointer, bool fromTemplate);

    World& world_;
    const JsonDocument& doc_;
    ReadContext ctx_;
    std::unordered_map<std::string, Object*> ids_;
    std::vector<Object*> roots_;
};

}  // namespace engine
