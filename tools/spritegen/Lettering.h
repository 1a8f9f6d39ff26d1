#pragma once
// Real lettering for painted signs: a line of text in the game's own typeface (DejaVu Sans
// Condensed Bold, from the system's DejaVu fonts) as a shape, so that it can be filled,
// grown into an outline or blurred into a shadow like any other shape on the canvas.
#include <string_view>

#include "tools/spritegen/Canvas.h"

namespace spritegen {

// The text centred on `centre`, its capitals `capHeight` pixels tall, made smaller if it
// would be wider than `maxWidth`. Throws when the font cannot be read.
Sdf lettering(std::string_view text, glm::vec2 centre, float capHeight, float maxWidth);

}  // namespace spritegen
