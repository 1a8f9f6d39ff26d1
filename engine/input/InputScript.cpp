/*
 * Parses input scripts into a list of commands sorted by frame. Each line is split into tokens,
 * which a LineReader consumes from left to right: a frame number, a verb, the verb's arguments and
 * an optional device. Helpers report problems through LineReader::fail, which turns a token index
 * into a line and column for the LoadError. One line can yield two commands, as hold and click do,
 * so the list is sorted only after the last line is read.
 */
#include "engine/input/InputScript.h"

#include "engine/core/FileRead.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/LoadError.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pointer.h"

namespace engine {
namespace {

// A word of a line without its quotes, and the column, counted from 1, where it began, so that
// messages can point at it.
struct Token {
    std::string text;
    int column = 0;
};

// Splits a line at blanks; "double quotes" keep names with spaces together; # starts a comment.
std::vector<Token> tokenize(const std::string& line, const std::string& file, int lineNo) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Also ends a bare word: "press#note" gives the token "press" and drops the rest. Inside
        // quotes a # is kept as part of the name.
        if (c == '#') break;
        Token t;
        t.column = static_cast<int>(i) + 1;
        if (c == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) throw LoadError(file, {lineNo, t.column}, "", "a quoted name is not closed");
            t.text = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                t.text += line[i++];
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// A cursor over the tokens of one line. It owns the tokens but only refers to the file name, which
// must outlive it. References returned by take stay valid as long as the reader does, because the
// tokens do not change.
class LineReader {
public:
    LineReader(std::vector<Token> tokens, const std::string& file, int line)
        : tokens_(std::move(tokens)), file_(file), line_(line) {}

    // An index past the last token, as when an argument is missing, reports the column of the last
    // token, or column 1 on an empty line.
    [[noreturn]] void fail(const std::string& message, std::size_t at) const {
        const int column = at < tokens_.size() ? tokens_[at].column
                                               : (tokens_.empty() ? 1 : tokens_.back().column);
        throw LoadError(file_, {line_, column}, "", message);
    }
    bool more() const { return next_ < tokens_.size(); }
    bool peek(std::string_view word) const { return more() && tokens_[next_].text == word; }
    const std::string& take(const char* what) {
        if (!more()) fail(std::string("expected ") + what, next_);
        return tokens_[next_++].text;
    }
    std::size_t position() const { return next_; }

    long long integer(const char* what, long long min, long long max) {
        // Remembered before take moves the cursor on, so that an error points at the number itself
        // and not at the token after it.
        const std::size_t at = next_;
        const std::string& text = take(what);
        long long v = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole token must be used up: "12x" parses as 12 but stops before the x, and is
        // refused. A value too big for the type arrives here as an error too.
        if (error != std::errc() || end != text.data() + text.size())
            fail(std::string("expected ") + what + ", found '" + text + "'", at);
        if (v < min || v > max)
            fail(std::string(what) + " must lie between " + std::to_string(min) + " and " + std::to_string(max), at);
        return v;
    }
    float number(const char* what) {
        const std::size_t at = next_;
        const std::string& text = take(what);
        float v = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (error != std::errc() || end != text.data() + text.size())
            fail(std::string("expected ") + what + ", found '" + text + "'", at);
        return v;
    }
    int keyCode() {
        const std::size_t at = next_;
        const std::string& text = take("a key name");
        auto code = key::fromName(text);
        if (!code) fail("'" + text + "' is not a key name or key code", at);
        return *code;
    }

private:
    std::vector<Token> tokens_;
    const std::string& file_;
    int line_;
    std::size_t next_ = 0;
};

// Reads where a pointer goes. When the place is optional and absent, the command keeps
// Where::Current, and whatever follows is left for the caller to read or reject.
void readPlace(LineReader& r, ScriptCommand& c, bool allowBy, bool required) {
    if (r.peek("at")) {
        r.take("at");
        c.where = ScriptCommand::Where::At;
        c.point.x = r.number("an x position in pixels");
        c.point.y = r.number("a y position in pixels");
    } else if (r.peek("on")) {
        r.take("on");
        c.where = ScriptCommand::Where::On;
        c.target = r.take("the name of a UI object");
    } else if (allowBy && r.peek("by")) {
        r.take("by");
        c.where = ScriptCommand::Where::By;
        c.point.x = r.number("an x offset in pixels");
        c.point.y = r.number("a y offset in pixels");
    } else if (required) {
        r.fail(allowBy ? "expected 'at X Y', 'on NAME' or 'by DX DY'" : "expected 'at X Y' or 'on NAME'", r.position());
    }
}

}  // namespace

InputScript InputScript::load(const std::filesystem::path& path) {
    std::string problem;
    std::optional<std::string> text = readWholeFile(path, kMaxFileBytes, problem);
    if (!text)
        throw LoadError(path.string(), {}, "",
                        problem == kFileNotFound ? "cannot open the input script" : "the input script " + problem);
    return parse(*text, path.string());
}

// A hold counts too, since it is stored as a press and a release. Pad axes and pointers do not.
bool InputScript::pressesKeys() const {
    for (const ScriptCommand& c : commands_)
        if (c.kind == ScriptCommand::Kind::Press || c.kind == ScriptCommand::Kind::Release) return true;
    return false;
}

InputScript InputScript::parse(const std::string& text, const std::string& displayName) {
    using Kind = ScriptCommand::Kind;
    InputScript script;
    script.name_ = displayName;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    std::uint64_t previousFrame = 0;
    // Bounds each number read, not the running sum. Relative steps add up, but at 2^40 each it
    // takes 2^24 of them, over 16 million lines, to overflow the 64-bit frame.
    constexpr long long kMaxFrame = 1LL << 40;
    while (std::getline(lines, line)) {
        ++lineNo;
        LineReader r(tokenize(line, displayName, lineNo), displayName, lineNo);
        // Blank and comment lines are skipped but still counted, so line numbers in messages match
        // the file.
        if (!r.more()) continue;

        // A setting, not a command: it has no frame and leaves the base for a following +N alone.
        // If it appears more than once, the last one wins.
        if (r.peek("desktop-controls")) {
            r.take("desktop-controls");
            const std::size_t at = r.position();
            const std::string& value = r.take("on or off");
            if (value != "on" && value != "off") r.fail("expected on or off, found '" + value + "'", at);
            if (r.more()) r.fail("unexpected text after the setting", r.position());
            script.desktopControls_ = value == "on";
            continue;
        }
        ScriptCommand c;
        c.line = lineNo;
        const std::size_t frameAt = r.position();
        std::string frameText = r.take("a frame number");
        const bool relative = !frameText.empty() && frameText[0] == '+';
        {
            // A reader over just this token reuses the integer check. Its error would always name
            // column 1 and lack the plus sign, so it is caught and raised again with the real
            // column and the full text.
            LineReader number({Token{relative ? frameText.substr(1) : frameText, 1}}, displayName, lineNo);
            try {
                c.frame = static_cast<std::uint64_t>(number.integer("a frame number", 0, kMaxFrame));
            } catch (const LoadError&) {
                r.fail("expected a frame number (N or +N), found '" + frameText + "'", frameAt);
            }
        }
        // +N counts from the frame the previous command line started at, not from where its hold
        // or click ended. After "10 hold KEY 5", a line with +2 runs at frame 12, before the
        // release at 15.
        if (relative) c.frame += previousFrame;
        previousFrame = c.frame;

        const std::size_t verbAt = r.position();
        const std::string verb = r.take("a command");
        // The second command of a hold or click, kept aside until the device is known.
        std::vector<ScriptCommand> out;
        if (verb == "press" || verb == "release") {
            c.kind = verb == "press" ? Kind::Press : Kind::Release;
            c.code = r.keyCode();
        } else if (verb == "hold") {
            c.kind = Kind::Press;
            c.code = r.keyCode();
            const auto frames = r.integer("a number of frames", 1, kMaxFrame);
            ScriptCommand release = c;
            release.kind = Kind::Release;
            release.frame = c.frame + static_cast<std::uint64_t>(frames);
            out.push_back(release);
        } else if (verb == "pad-axis") {
            c.kind = Kind::PadAxis;
            const std::size_t at = r.position();
            const std::string& axisName = r.take("a pad axis");
            auto axis = padAxisFromName(axisName);
            if (!axis)
                r.fail("'" + axisName + "' is not a pad axis (LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight)", at);
            c.code = static_cast<int>(*axis);
            const std::size_t valueAt = r.position();
            c.value = r.number("an axis value");
            if (c.value < -1.f || c.value > 1.f) r.fail("an axis value lies between -1 and 1", valueAt);
        } else if (verb == "down" || verb == "move" || verb == "up" || verb == "click") {
            // Ids from kFirstDesktopPointer upwards are refused, so a scripted pointer cannot
            // share an id with that range.
            c.code = static_cast<int>(r.integer("a pointer id", 0, kFirstDesktopPointer - 1));
            if (verb == "down" || verb == "click") {
                c.kind = Kind::Down;
                readPlace(r, c, false, true);
                if (verb == "click") {
                    ScriptCommand up = c;
                    up.kind = Kind::Up;
                    // The pointer lifts one frame later wherever it then is, so a move in between
                    // is respected.
                    up.where = ScriptCommand::Where::Current;
                    up.frame = c.frame + 1;
                    up.followUp = true;
                    out.push_back(up);
                }
            } else if (verb == "move") {
                c.kind = Kind::Move;
                readPlace(r, c, true, true);
                if (r.peek("over")) {
                    r.take("over");
                    c.over = static_cast<int>(r.integer("a number of frames", 1, 1 << 20));
                }
            } else {
                c.kind = Kind::Up;
                // The place may be left out, which lifts the pointer where it is.
                readPlace(r, c, false, false);
            }
        } else {
            r.fail("unknown command '" + verb + "' (press, release, hold, pad-axis, down, move, up, click)", verbAt);
        }

        if (r.peek("from")) {
            r.take("from");
            const std::size_t at = r.position();
            const std::string& deviceText = r.take("a device name");
            auto device = deviceFromName(deviceText);
            if (!device || *device == InputDevice::Desktop)
                r.fail("'" + deviceText + "' is not a device (keyboard, mouse, touch, script, pad0 … pad7)", at);
            c.device = *device;
            // The extra command was copied before the device was read. Without this, a hold would
            // press from one device and release from another, and the key would stay held.
            for (auto& extra : out) extra.device = *device;
        }
        if (r.more()) r.fail("unexpected text after the command", r.position());
        script.commands_.push_back(std::move(c));
        for (auto& extra : out) script.commands_.push_back(std::move(extra));
    }
    // Stable, so commands of one frame keep their file order. With "10 hold KEY 5" followed by "15
    // press KEY", the release at 15 stays ahead of the new press. lastFrame also relies on this
    // order, as it reads the last element.
    std::stable_sort(script.commands_.begin(), script.commands_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return script;
}

}  // namespace engine
