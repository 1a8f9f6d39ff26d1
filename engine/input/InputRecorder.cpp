/*
 * Turns input events into lines of text and collects them in a string or writes them to a file,
 * depending on whether the constructor opened one. File output is flushed and checked in the same
 * call, so a failed write surfaces as an exception there.
 */
#include "engine/input/InputRecorder.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/input/KeyCode.h"

namespace engine {

InputRecorder::InputRecorder(const std::filesystem::path& file)
    : path_(file), file_(file, std::ios::binary | std::ios::trunc) {
    if (!file_) throw std::runtime_error("cannot write the input recording '" + file.string() + "'");
    file_ << "# input recording: frame, command, device\n";
    file_.flush();
    checkWritten();
}

// Gives one line that InputScript::parse reads back, such as "12 pad-axis LeftX 0.5 from pad0".
// fmt prints floats in the shortest form that reads back to the same value, so positions and axis
// values survive the round trip.
std::string InputRecorder::formatLine(std::uint64_t frame, const InputEvent& e) {
    using T = InputEvent::Type;
    const std::string from = deviceName(e.device);
    switch (e.type) {
        case T::KeyPress: return fmt::format("{} press {} from {}\n", frame, key::name(e.code), from);
        case T::KeyRelease: return fmt::format("{} release {} from {}\n", frame, key::name(e.code), from);
        case T::PadAxisMove:
            return fmt::format("{} pad-axis {} {} from {}\n", frame, padAxisName(static_cast<PadAxis>(e.code)),
                               e.value, from);
        case T::PointerDown:
            return fmt::format("{} down {} at {} {} from {}\n", frame, e.code, e.position.x, e.position.y, from);
        case T::PointerMove:
            return fmt::format("{} move {} at {} {} from {}\n", frame, e.code, e.position.x, e.position.y, from);
        case T::PointerUp:
            return fmt::format("{} up {} at {} {} from {}\n", frame, e.code, e.position.x, e.position.y, from);
    }
    // Reached only by a type outside the enum, which then adds nothing to the recording.
    return {};
}

void InputRecorder::recordDesktopControls(bool on) {
    // The line carries no frame number, since the parser takes it as a setting for the whole
    // script.
    const std::string line = std::string("desktop-controls ") + (on ? "on" : "off") + "\n";
    if (!file_.is_open()) {
        text_ += line;
        return;
    }
    file_ << line;
    file_.flush();
    checkWritten();
}

void InputRecorder::record(std::uint64_t frame, const std::vector<InputEvent>& events) {
    // A frame without events leaves no line. The frame numbers are absolute, so gaps do not shift
    // later events.
    if (events.empty()) return;
    if (!file_.is_open()) {
        for (const InputEvent& e : events) text_ += formatLine(frame, e);
        return;
    }
    std::string chunk;
    for (const InputEvent& e : events) chunk += formatLine(frame, e);
    // Flushed every frame so that a crash keeps everything up to it.
    file_.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    file_.flush();
    checkWritten();
}

void InputRecorder::checkWritten() const {
    // A recording that silently stops (a full disk) would replay as a different run.
    if (!file_) throw std::runtime_error("cannot write the input recording '" + path_.string() + "' (the disk may be full)");
}

}  // namespace engine
