#pragma once
// The error of the audio layer: a sound that cannot be loaded, a device that cannot be opened.
// The message names the file or device and what was wrong with it.
#include <stdexcept>
#include <string>

namespace engine {

class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
