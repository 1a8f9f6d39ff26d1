#pragma once
// The triangles of an image: a quad, a partly filled bar, or a pie, with texture
// coordinates (0,0 at the sprite's top left).
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UiDrawList.h"

namespace engine {

class UiImage;

// Appends the image's triangles for the window-pixel rectangle min…max.
void imageTriangles(const UiImage& image, glm::vec2 min, glm::vec2 max, glm::vec4 color, std::vector<UiVertex>& out);

}  // namespace engine
