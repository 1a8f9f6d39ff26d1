#include "engine/audio/SoundLibraryMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// ALSA's error handler type (alsa/error.h), declared here so that the build needs no ALSA
// headers: the library is only reached if OpenAL Soft itself loads it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void alsaToLog(const char* /*file*/, int /*line*/, const char* function, int /*error*/, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::info(std::string("audio: ALSA ") + (function ? function : "") + ": " + text);
}

}  // namespace

void routeSoundLibraryMessages() {
    static std::once_flag once;
    std::call_once(once, [] {
        setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
        // The same copy of the library that OpenAL Soft will load; kept loaded for the process.
        if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL)) {
            if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&alsaToLog);
        }
    });
}

}  // namespace engine
