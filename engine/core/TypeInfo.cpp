/*
 * Looks up described types, their fields and their methods by name, and fills instances from JSON
 * through those descriptions. The registry owns each stored description by type, while the name
 * map only points at it, so both maps lead to the same object.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Component.h"
#include "engine/core/FieldInfo.h"
#include "engine/core/JsonDocument.h"

namespace engine {

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::Bool: return "bool";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
    }
    return "?";
}

TypeInfo::TypeInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}
// Defined here, where FieldInfo is complete, because the vector of fields needs the full type to
// destroy its elements.
TypeInfo::~TypeInfo() = default;
TypeInfo::TypeInfo(TypeInfo&&) noexcept = default;

std::unique_ptr<Component> TypeInfo::create() const { return create_ ? create_() : nullptr; }

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    auto it = fieldIndex_.find(name);
    return it == fieldIndex_.end() ? nullptr : &fields_[it->second];
}

const MethodInfo* TypeInfo::findMethod(std::string_view name) const {
    auto it = methodIndex_.find(name);
    return it == methodIndex_.end() ? nullptr : &methods_[it->second];
}

void TypeInfo::readFields(void* self, const Json& object, ReadContext& ctx,
                          std::initializer_list<std::string_view> reserved) const {
    for (const auto& [key, value] : object.items()) {
        bool skip = false;
        // Reserved keys are passed over before the lookup, so a field sharing such a name is not
        // read here.
        for (auto r : reserved) skip = skip || r == key;
        if (skip) continue;
        ReadContext::Scope scope(ctx, key, true);
        const FieldInfo* field = findField(key);
        // Relies on ctx.fail not returning, as field is dereferenced right after.
        if (!field) ctx.fail("no field of that name in " + name_);
        field->read(self, value, ctx);
    }
}

TypeRegistry& TypeRegistry::global() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo& TypeRegistry::store(std::unique_ptr<TypeInfo> info) {
    TypeInfo* raw = info.get();
    // The pointer stays valid after the move below because only ownership changes. A second type
    // stored under a taken name takes over that name, and the first can still be found by type.
    byName_[raw->name()] = raw;
    byType_[raw->type()] = std::move(info);
    return *raw;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : byName_) out.push_back(info);
    return out;
}

}  // namespace engine
