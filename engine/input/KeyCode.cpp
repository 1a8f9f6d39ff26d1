/*
 * Translates SDL key codes and written key names into the game's key numbers, and numbers back
 * into names. fromName and name share the kNames table: the first accepts any alias in it, the
 * second writes the first entry for a code. Function keys, pad buttons and plain numbers are
 * worked out by arithmetic instead of being listed.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include <SDL_keycode.h>

namespace engine::key {
namespace {

// Several names may share a code, so "Enter" is understood but written back as "Return".
struct Named {
    std::string_view name;
    int code;
};

// The first name of a code is the one written back.
constexpr std::array kNames{
    Named{"Backspace", Backspace}, Named{"Tab", Tab},          Named{"Return", Return},
    Named{"Enter", Return},        Named{"Escape", Escape},    Named{"Back", Escape},
    Named{"Space", Space},         Named{"Delete", Delete},    Named{"KeypadEnter", KeypadEnter},
    Named{"Up", Up},               Named{"UpArrow", Up},       Named{"Down", Down},
    Named{"DownArrow", Down},      Named{"Right", Right},      Named{"RightArrow", Right},
    Named{"Left", Left},           Named{"LeftArrow", Left},   Named{"RightShift", RightShift},
    Named{"LeftShift", LeftShift}, Named{"RightControl", RightControl}, Named{"LeftControl", LeftControl},
    Named{"RightAlt", RightAlt},   Named{"LeftAlt", LeftAlt},
};

// The size check comes first because std::equal takes no end for b. The casts matter because
// tolower is undefined for negative char values.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The whole text must be a number: "12a" and empty text give nothing. "-5" does parse, so callers
// check the range themselves.
std::optional<int> parseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> fromSdlKey(int sdlKey) {
    // Printable keys: SDL already uses the character code.
    if (sdlKey >= 'A' && sdlKey <= 'Z') return letter(static_cast<char>(sdlKey));
    // Zero, SDL's unknown key, fails this test and ends as nullopt.
    if (sdlKey > 0 && sdlKey < 128) return sdlKey;
    switch (sdlKey) {
        case SDLK_UP: return Up;
        case SDLK_DOWN: return Down;
        case SDLK_RIGHT: return Right;
        case SDLK_LEFT: return Left;
        // These five fill the numbers between Left (276) and F1 (282).
        case SDLK_INSERT: return 277;
        case SDLK_HOME: return 278;
        case SDLK_END: return 279;
        case SDLK_PAGEUP: return 280;
        case SDLK_PAGEDOWN: return 281;
        case SDLK_KP_ENTER: return KeypadEnter;
        case SDLK_RSHIFT: return RightShift;
        case SDLK_LSHIFT: return LeftShift;
        case SDLK_RCTRL: return RightControl;
        case SDLK_LCTRL: return LeftControl;
        case SDLK_RALT: return RightAlt;
        case SDLK_LALT: return LeftAlt;
        case SDLK_AC_BACK: return Escape;  // Android's back button
        default: break;
    }
    // SDL numbers F1 to F12 consecutively, so an offset is enough: F5 becomes 282 + 4 = 286.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return F1 + (sdlKey - SDLK_F1);
    // Keypad digits become 256 plus the digit, so 7 gives 263. SDL places keypad 0 after 9, which
    // is why it needs its own line.
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9) return 257 + (sdlKey - SDLK_KP_1);
    if (sdlKey == SDLK_KP_0) return 256;
    return std::nullopt;
}

std::optional<int> fromName(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // A single character is that key ("1" is the digit key); longer numbers are codes.
    if (text.size() == 1) {
        const char c = text[0];
        if (std::isalnum(static_cast<unsigned char>(c)) || std::ispunct(static_cast<unsigned char>(c)))
            return letter(c);
        return std::nullopt;
    }
    // A number outside the valid range fails here instead of being tried as a name.
    if (auto number = parseNumber(text)) return isValid(*number) ? number : std::nullopt;
    for (const Named& n : kNames)
        if (equalsIgnoringCase(n.name, text)) return n.code;
    // "F5" gives 282 + 5 - 1 = 286. "F13" fails the range check, and a lone "F" was already taken
    // as the letter key.
    if ((text[0] == 'F' || text[0] == 'f') && text.size() <= 3)
        if (auto f = parseNumber(text.substr(1)); f && *f >= 1 && *f <= 12) return F1 + *f - 1;
    // "Pad2" gives 332; the highest accepted is "Pad19".
    if (text.size() > 3 && equalsIgnoringCase(text.substr(0, 3), "Pad"))
        if (auto b = parseNumber(text.substr(3)); b && *b >= 0 && *b < PadButtonCount) return padButton(*b);
    return std::nullopt;
}

// The table goes first so that codes such as Space and Tab get their words.
std::string name(int code) {
    for (const Named& n : kNames)
        if (n.code == code) return std::string(n.name);
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9'))
        return std::string(1, static_cast<char>(std::toupper(code)));
    // '#' starts a comment and '"' a quoted name in scripts, so those two stay numbers.
    if (code >= 10 && code < 128 && std::ispunct(code) && code != '#' && code != '"')
        return std::string(1, static_cast<char>(code));
    if (code >= F1 && code < F1 + 12) return "F" + std::to_string(code - F1 + 1);
    if (isPadButton(code)) return "Pad" + std::to_string(code - PadButton0);
    // Codes with no name, such as 278, are written as digits, which fromName parses as a number.
    return std::to_string(code);
}

}  // namespace engine::key
