#pragma once
// Failures of the renderer that the caller must hear about: a window or context that cannot
// be made, a shader that does not compile, an image file that cannot be read.
#include <stdexcept>

namespace engine {

class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
