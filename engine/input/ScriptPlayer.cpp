/*
 * Plays an input script by turning its commands into events when their frame comes. Each emit
 * first advances the running glides, then runs the commands that are due, with next_ marking the
 * first one not yet played. down_ holds the position of each pointer this player has pressed, so
 * commands can be checked, moved relative to it and released in place. Mistakes are logged with
 * the script's name and line, and playback goes on.
 */
#include "engine/input/ScriptPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)) {
    glides_.reserve(4);
    down_.reserve(4);
}

void ScriptPlayer::emit(std::uint64_t frame, const TargetQuery& targets, std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    // Movements spread over several frames continue before this frame's commands.
    for (auto it = glides_.begin(); it != glides_.end();) {
        // The frame of the command itself counts as step 1 and was sent by run. A glide of 4
        // frames started on frame 10 is at step 2, halfway, on frame 11 and ends on frame 13.
        const auto step = static_cast<float>(frame - it->start + 1);
        const glm::vec2 at = it->from + (it->to - it->from) * std::min(step / static_cast<float>(it->frames), 1.f);
        out.push_back(InputEvent::pointer(T::PointerMove, it->pointer, at, it->device));
        if (KnownPointer* p = known(it->pointer)) p->position = at;
        it = step >= static_cast<float>(it->frames) ? glides_.erase(it) : it + 1;
    }
    // Commands must be in frame order, since the loop stops at the first later one. Testing with
    // <= also catches up on commands whose frame was skipped.
    const auto& commands = script_.commands();
    while (next_ < commands.size() && commands[next_].frame <= frame) run(commands[next_++], frame, targets, out);
}

void ScriptPlayer::run(const ScriptCommand& c, std::uint64_t frame, const TargetQuery& targets,
                       std::vector<InputEvent>& out) {
    using K = ScriptCommand::Kind;
    using T = InputEvent::Type;
    switch (c.kind) {
        case K::Press:
        case K::Release: out.push_back(InputEvent::key(c.kind == K::Press, c.code, c.device)); return;
        case K::PadAxis: out.push_back(InputEvent::padAxis(static_cast<PadAxis>(c.code), c.value, c.device)); return;
        case K::Down: {
            if (known(c.code)) return error(c, "pointer " + std::to_string(c.code) + " is already down");
            glm::vec2 at{0.f};
            // Without a place the pointer stays up and out of down_, so a later Move reports it as
            // not down.
            if (!place(c, targets, at)) return;
            down_.push_back({c.code, at});
            out.push_back(InputEvent::pointer(T::PointerDown, c.code, at, c.device));
            return;
        }
        case K::Move: {
            KnownPointer* p = known(c.code);
            if (!p) return error(c, "pointer " + std::to_string(c.code) + " is not down");
            glm::vec2 to{0.f};
            if (!place(c, targets, to)) return;
            // A new move replaces the running glide and starts from where that glide has got to.
            std::erase_if(glides_, [&](const Glide& g) { return g.pointer == c.code; });
            // Moving from x 0 to 100 over 4 frames sends 25 now and leaves 50, 75 and 100 to emit.
            // The glide keeps the original start, because emit interpolates over the full
            // distance.
            if (c.over > 1) {
                const glm::vec2 from = p->position;
                const glm::vec2 first = from + (to - from) / static_cast<float>(c.over);
                glides_.push_back({c.code, c.device, from, to, frame, c.over});
                to = first;
            }
            p->position = to;
            out.push_back(InputEvent::pointer(T::PointerMove, c.code, to, c.device));
            return;
        }
        case K::Up: {
            KnownPointer* p = known(c.code);
            if (!p && c.followUp) return;  // the click's down was already reported
            if (!p) return error(c, "pointer " + std::to_string(c.code) + " is not down");
            glm::vec2 at = p->position;
            // If the target cannot be found, the pointer is still released where it is, so it does
            // not stay down.
            if (c.where != ScriptCommand::Where::Current && !place(c, targets, at)) at = p->position;
            // Dropping the glide keeps moves from following the release. The next line invalidates
            // p, which is why the position was copied to at.
            std::erase_if(glides_, [&](const Glide& g) { return g.pointer == c.code; });
            std::erase_if(down_, [&](const KnownPointer& k) { return k.id == c.code; });
            out.push_back(InputEvent::pointer(T::PointerUp, c.code, at, c.device));
            return;
        }
    }
}

// Returns false only when a named object cannot be found. For Current, at keeps the value the
// caller put in.
bool ScriptPlayer::place(const ScriptCommand& c, const TargetQuery& targets, glm::vec2& at) const {
    switch (c.where) {
        case ScriptCommand::Where::At: at = c.point; return true;
        case ScriptCommand::Where::By: {
            for (const KnownPointer& k : down_)
                if (k.id == c.code) at = k.position + c.point;
            return true;
        }
        case ScriptCommand::Where::On: {
            if (!targets.available()) {
                error(c, "no UI is running to find '" + c.target + "'");
                return false;
            }
            // Looked up when the command runs, so a glide keeps heading for that centre even if
            // the object moves.
            const auto found = targets(c.target);
            if (!found) {
                error(c, "no UI object named '" + c.target + "' is on screen");
                return false;
            }
            at = found->centre;
            return true;
        }
        case ScriptCommand::Where::Current: return true;
    }
    return true;
}

// The result points into down_ and is invalid once an entry is added or erased.
ScriptPlayer::KnownPointer* ScriptPlayer::known(int id) {
    for (KnownPointer& k : down_)
        if (k.id == id) return &k;
    return nullptr;
}

void ScriptPlayer::error(const ScriptCommand& c, const std::string& message) const {
    Log::error(script_.name() + ":" + std::to_string(c.line) + ": " + message);
}

}  // namespace engine
