/*
 * Turns a JSON object description into live objects in the world, recursing through children and
 * placed templates. Each object is created or placed from its template first, then gets its common
 * properties, its components and its children. Every template is built by a nested builder with
 * its own ids and pending references, linked to the outer one so that inclusion cycles can be
 * found. References are collected while fields are read and assigned only by resolveReferences,
 * which must run after build. Code after a fail call relies on that call not returning.
 */
#include "engine/core/ObjectBuilder.h"

#include "engine/core/FieldInfo.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace engine {

ObjectBuilder::ObjectBuilder(World& world, const JsonDocument& doc)
    : world_(world), doc_(doc), ctx_(doc, &world.resources()) {}

// The nested builder starts with no ids of its own, so a template and the file placing it can use
// the same id without a clash.
ObjectBuilder::ObjectBuilder(World& world, const JsonDocument& doc, const ObjectBuilder* outer, std::string templateName)
    : world_(world), doc_(doc), outer_(outer), templateName_(std::move(templateName)), ctx_(doc, &world.resources()) {}

namespace {
const std::initializer_list<std::string_view> kObjectKeys = {
    "name", "id", "tag", "layer", "active", "persistent", "position", "rotation", "scale",
    "components", "children", "template"};

bool isObjectKey(const std::string& key) {
    for (auto k : kObjectKeys)
        if (k == key) return true;
    return false;
}
}  // namespace

Object& ObjectBuilder::build(const Json& desc, const std::string& pointer, Object* parent) {
    return buildAt(desc, pointer, parent, 1);
}

Object& ObjectBuilder::buildAt(const Json& desc, const std::string& pointer, Object* parent, int depth) {
    if (!desc.is_object()) doc_.fail(pointer, "", "expected an object description");
    // Children and placed templates both add to depth, so this one limit bounds the recursion
    // through either.
    if (depth > kMaxDepth)
        doc_.fail(pointer, "children",
                  "objects nested deeper than " + std::to_string(kMaxDepth) + " levels (children and templates)");
    for (const auto& [key, value] : desc.items())
        if (!isObjectKey(key)) doc_.fail(pointer + "/" + key, key, "unknown object property");

    Object* object = nullptr;
    if (desc.contains("template")) {
        object = &placeTemplate(desc, pointer, parent, depth);
    } else {
        object = &world_.buildObject(desc.value("name", std::string("Object")), parent);
        applyCommon(*object, desc, pointer, false);
    }
    // For a placed template these are added after the components the template brought, and the
    // children below likewise join the template's own.
    if (desc.contains("components")) readComponents(*object, desc["components"], pointer + "/components");
    if (desc.contains("children")) {
        const Json& children = desc["children"];
        if (!children.is_array()) doc_.fail(pointer + "/children", "children", "expected an array of objects");
        for (std::size_t i = 0; i < children.size(); ++i)
            buildAt(children[i], pointer + "/children/" + std::to_string(i), object, depth + 1);
    }
    // Reference paths start from the objects recorded here, so only parentless ones are kept.
    if (!parent) roots_.push_back(object);
    return *object;
}

// An instance of another template, with this file's name, id, pose and extra children.
Object& ObjectBuilder::placeTemplate(const Json& desc, const std::string& pointer, Object* parent, int depth) {
    const Json& nameValue = desc["template"];
    if (!nameValue.is_string()) doc_.fail(pointer + "/template", "template", "expected a template name");
    const std::string name = nameValue.get<std::string>();
    auto source = world_.resources().findTemplate(name);
    if (!source) doc_.fail(pointer + "/template", "template", "no template named '" + name + "'");
    // Checked before the nested builder starts, so a loop is reported by its path of names and not
    // as excessive nesting.
    if (std::string cycle = cycleThrough(source->document(), name); !cycle.empty())
        doc_.fail(pointer + "/template", "template", "template '" + name + "' includes itself: " + cycle);
    ObjectBuilder inner(world_, source->document(), this, name);
    Object& object = inner.buildAt(source->rootDescription(), "/root", parent, depth + 1);
    // Must come before applyCommon: the template's paths are written against its own root name,
    // which the placing file may replace in the next step.
    inner.resolveReferences();
    // Run on this builder, so the id given to the instance belongs to the placing file and its
    // references can reach it.
    applyCommon(object, desc, pointer, true);
    return object;
}

// Returns the inclusion path when the source document is already being built, or an empty string.
// If A's document is built directly, places B, and B places A, the chain is B's builder then A's,
// and the text becomes "A → B → A".
std::string ObjectBuilder::cycleThrough(const JsonDocument& source, const std::string& name) const {
    std::vector<const ObjectBuilder*> chain;  // innermost first
    for (const ObjectBuilder* b = this; b; b = b->outer_) chain.push_back(b);
    for (std::size_t i = chain.size(); i-- > 0;) {
        // Documents are compared by address because the outermost builder may have no template
        // name to compare.
        if (&chain[i]->doc_ != &source) continue;
        // From the first builder of that document inwards, then the template that closes the loop.
        std::string text;
        for (std::size_t j = i + 1; j-- > 0;) {
            // Only the outermost builder can lack a name, and it is this very template.
            text += chain[j]->templateName_.empty() ? name : chain[j]->templateName_;
            text += " → ";
        }
        return text + name;
    }
    return {};
}

// Applies just the keys that are present, so an instance keeps its template's value for each one
// left out.
void ObjectBuilder::applyCommon(Object& object, const Json& desc, const std::string& pointer, bool fromTemplate) {
    auto stringAt = [&](const char* key) -> std::string {
        const Json& v = desc[key];
        if (!v.is_string()) doc_.fail(pointer + "/" + key, key, "expected a string");
        return v.get<std::string>();
    };
    if (desc.contains("name")) object.setName(stringAt("name"));
    if (desc.contains("id")) {
        const std::string id = stringAt("id");
        // emplace refuses a key it already holds, which is how a repeated id shows up.
        if (!ids_.emplace(id, &object).second) doc_.fail(pointer + "/id", "id", "the id '" + id + "' is used twice");
    }
    if (desc.contains("tag")) object.setTag(stringAt("tag"));
    if (desc.contains("layer")) {
        const std::string name = stringAt("layer");
        const int index = layerIndex(name);
        if (index < 0) doc_.fail(pointer + "/layer", "layer", "unknown layer '" + name + "'");
        object.setLayer(index);
    }
    if (desc.contains("active")) {
        if (!desc["active"].is_boolean()) doc_.fail(pointer + "/active", "active", "expected true or false");
        // Written straight to the field, so no activation callbacks run from here.
        object.activeSelf_ = desc["active"].get<bool>();
    }
    if (desc.contains("persistent")) {
        if (!desc["persistent"].is_boolean())
            doc_.fail(pointer + "/persistent", "persistent", "expected true or false");
        object.persistent_ = desc["persistent"].get<bool>();
    }
    ReadContext::At at(ctx_, pointer);
    auto readInto = [&](const char* key, auto& value) {
        ReadContext::Scope field(ctx_, key, true);
        Codec<std::remove_cvref_t<decltype(value)>>::read(desc[key], value, ctx_);
    };
    if (desc.contains("position")) {
        // The value starts from the template's position for an instance and from zero for a new
        // object; anything the codec leaves untouched keeps that start.
        glm::vec3 p = fromTemplate ? object.transform().localPosition() : glm::vec3(0.f);
        readInto("position", p);
        object.transform().setLocalPosition(p);
    }
    if (desc.contains("rotation")) {
        glm::quat r = object.transform().localRotation();
        readInto("rotation", r);
        object.transform().setLocalRotation(r);
    }
    if (desc.contains("scale")) {
        glm::vec3 s = object.transform().localScale();
        readInto("scale", s);
        object.transform().setLocalScale(s);
    }
}

void ObjectBuilder::readComponents(Object& object, const Json& list, const std::string& pointer) {
    if (!list.is_array()) doc_.fail(pointer, "components", "expected an array of components");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = pointer + "/" + std::to_string(i);
        const Json& desc = list[i];
        if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string())
            doc_.fail(at, "type", "a component needs a \"type\" name");
        const std::string typeName = desc["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::global().find(typeName);
        // A registered type that cannot be created is reported just like an unknown one.
        if (!type || !type->canCreate()) doc_.fail(at + "/type", "type", "unknown component type '" + typeName + "'");
        auto component = type->create();
        if (desc.contains("enabled")) {
            if (!desc["enabled"].is_boolean()) doc_.fail(at + "/enabled", "enabled", "expected true or false");
            component->enabled_ = desc["enabled"].get<bool>();
        }
        ReadContext::At scope(ctx_, at);
        type->readFields(component.get(), desc, ctx_, {"type", "enabled"});
        // Added only after the enabled flag and fields are read, because addComponent announces
        // the component to the world.
        object.addComponent(std::move(component), *type);
    }
}

// Waits until all objects exist, so a reference may name one that appears later in the file. build
// does not call this itself.
void ObjectBuilder::resolveReferences() {
    for (auto& ref : ctx_.pendingReferences()) {
        std::string id = ref.target;
        // The leading "#" is optional: "#door" and "door" both look up the id "door".
        if (!id.empty() && id[0] == '#') id.erase(0, 1);
        Object* target = nullptr;
        // Ids win over paths, so an id equal to a root's name hides that root here.
        if (auto it = ids_.find(id); it != ids_.end()) {
            target = it->second;
        } else {
            // "Root/Child/Grandchild" paths from the file's root objects.
            const auto slash = id.find('/');
            const std::string first = id.substr(0, slash);
            // Roots may share a name, so the search goes on until one has the rest of the path.
            // For "Ship/Gun/Muzzle", each root named "Ship" is asked for "Gun/Muzzle".
            for (Object* root : roots_)
                if (root->name() == first) {
                    target = slash == std::string::npos ? root : root->findDescendant(id.substr(slash + 1));
                    if (target) break;
                }
        }
        if (!target) doc_.fail(ref.pointer, ref.field, "no object with id or path '" + ref.target + "' in this file");
        // assign reports a target it cannot take as text; an empty string means success.
        if (std::string error = ref.assign(target); !error.empty()) doc_.fail(ref.pointer, ref.field, error);
    }
    // Cleared so that a later call does not assign the same references again.
    ctx_.pendingReferences().clear();
}

}  // namespace engine
