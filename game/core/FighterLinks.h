#pragma once
// Look-ups of components by their registered type name, for the fighting core's calls to
// classes of the layers above it (the camera's shake).
#include <string_view>

#include "engine/core/World.h"

namespace game {

// The first live component on `object` whose registered type is `typeName`.
engine::Component* findComponentByTypeName(const engine::Object& object, std::string_view typeName);

}  // namespace game
