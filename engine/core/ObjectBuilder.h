#pragma once
// Builds object trees from the JSON of a scene or template file. Objects come out inactive
// (no callbacks yet); references between them are resolved when the file is complete.
//
// A template placed inside another is built by a builder of its own, nested in the outer
// one; a template that includes itself, directly or through others, is a load error that
// names the chain, and objects nest at most kMaxDepth levels, templates included.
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
    static constexpr int kMaxDepth = 256;

    ObjectBuilder(World& world, const JsonDocument& doc);

    Object& build(const Json& desc, const std::string& pointer, Object* parent);
    // Resolves every object reference read so far against the ids of this file.
    void resolveReferences();

private:
    // A builder for a template placed by `outer`.
    ObjectBuilder(World& world, const JsonDocument& doc, const ObjectBuilder* outer, std::string templateName);

    Object& buildAt(const Json& desc, const std::string& pointer, Object* parent, int depth);
    Object& placeTemplate(const Json& desc, const std::string& pointer, Object* parent, int depth);
    // "A → B → A" when the template's document is already being built further out, else "".
    std::string cycleThrough(const JsonDocument& source, const std::string& name) const;
    void readComponents(Object& object, const Json& list, const std::string& pointer);
    void applyCommon(Object& object, const Json& desc, const std::string& pointer, bool fromTemplate);

    World& world_;
    const JsonDocument& doc_;
    const ObjectBuilder* outer_ = nullptr;
    std::string templateName_;  // empty for a scene, or a template built without a placing file
    ReadContext ctx_;
    std::unordered_map<std::string, Object*> ids_;
    std::vector<Object*> roots_;
};

}  // namespace engine
