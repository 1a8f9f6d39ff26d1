#pragma once
// One reflected field of a component or record: its name and type, its default, and how its
// value is read from and written to JSON.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/ReadContext.h"

namespace engine {

struct FieldInfo {
    std::string name;
    std::string typeName;
    Json defaultValue;
    std::function<void(void* self, const Json& value, ReadContext& ctx)> read;
    std::function<Json(const void* self)> write;
    // Set for object-reference fields: lets code set the field by name at run time.
    std::function<void(void* self, const ObjectRef& value)> assignObject;
};

}  // namespace engine
