#pragma once
// The JSON value type, declared only. A header that merely names Json (a parameter, a return
// type) includes this; code that builds, reads or stores JSON values includes JsonDocument.h
// or Codec.h, which bring the whole library.
#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::json;

}  // namespace engine
