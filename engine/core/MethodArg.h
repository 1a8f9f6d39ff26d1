#pragma once
// The optional argument of a call by method name (messages, delayed calls, button bindings,
// animation events): nothing, an int, a float, a string or an object.
#include <string>
#include <variant>

#include "engine/core/Handle.h"

namespace engine {

using MethodArg = std::variant<std::monostate, int, float, std::string, ObjectRef>;

enum class ArgKind { None, Int, Float, Bool, String, Object };

const char* argKindName(ArgKind kind);

}  // namespace engine
