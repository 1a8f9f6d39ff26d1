#pragma once
// Writes what the devices did, frame by frame, in the input-script line format, so that a
// recording can be replayed (or edited into a script). Desktop-control touches are not
// written: they follow from the keys, and a replay derives them again.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputRecorder {
public:
    InputRecorder() = default;  // keeps the text in memory only
    // Throws std::runtime_error when the file cannot be written, now or by a later record.
    explicit InputRecorder(const std::filesystem::path& file);

    void record(std::uint64_t frame, const std::vector<InputEvent>& events);
    // Notes whether keys were pressing the on-screen controls, for the replay to do the same.
    void recordDesktopControls(bool on);
    // What was recorded, when recording to memory.
    const std::string& text() const { return text_; }

    static std::string formatLine(std::uint64_t frame, const InputEvent& event);

private:
    void checkWritten() const;

    std::string text_;
    std::filesystem::path path_;
    std::ofstream file_;
};

}  // namespace engine
