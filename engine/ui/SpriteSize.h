#pragma once
// The pixel size of a sprite file, read from its header and cached; (0, 0) when the sprite
// cannot be read (logged once).
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class Resources;

glm::ivec2 spriteSize(Resources& resources, std::string_view sprite);

}  // namespace engine
