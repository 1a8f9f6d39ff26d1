#pragma once
// Plays an input script: at each frame, the events its commands call for. Pointer commands
// aimed at a UI object by name are resolved when they run, through the UI's locator.
#include <cstdint>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/PointerTarget.h"

namespace engine {

class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script);

    // Appends the events due at `frame` (and any earlier ones not played yet).
    void emit(std::uint64_t frame, const TargetQuery& targets, std::vector<InputEvent>& out);
    bool finished() const { return next_ >= script_.commands().size() && glides_.empty(); }
    const InputScript& script() const { return script_; }

private:
    struct Glide {
        int pointer;
        InputDevice device;
        glm::vec2 from;
        glm::vec2 to;
        std::uint64_t start;
        int frames;
    };
    struct KnownPointer {
        int id;
        glm::vec2 position;
    };

    void run(const ScriptCommand& c, std::uint64_t frame, const TargetQuery& targets, std::vector<InputEvent>& out);
    bool place(const ScriptCommand& c, const TargetQuery& targets, glm::vec2& at) const;
    KnownPointer* known(int id);
    void error(const ScriptCommand& c, const std::string& message) const;

    InputScript script_;
    std::size_t next_ = 0;
    std::vector<Glide> glides_;
    std::vector<KnownPointer> down_;  // the pointers this script holds down, where it left them
};

}  // namespace engine
