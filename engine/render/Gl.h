#pragma once
// OpenGL through libepoxy, which loads desktop GL and GL ES alike. The renderer keeps to the
// common subset of OpenGL 3.3 core and OpenGL ES 3.0.
#include <epoxy/gl.h>

namespace engine {

enum class GlApi { Desktop33, Es30 };

}  // namespace engine
