#pragma once
// The game's key-code numbers. Keys and game-pad buttons share one number space so that a
// field of the game can hold either: printable keys are their ASCII code (letters lower
// case), the arrows and function keys keep the classic numbers from 273 on, and game-pad
// buttons start at 330 (330 + the button's index in SDL's game-controller layout).
#include <optional>
#include <string>
#include <string_view>

namespace engine::key {

inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;  // also the phone's back button
inline constexpr int Space = 32;
inline constexpr int Delete = 127;
inline constexpr int KeypadEnter = 271;
inline constexpr int Up = 273;
inline constexpr int Down = 274;
inline constexpr int Right = 275;
inline constexpr int Left = 276;
inline constexpr int F1 = 282;
inline constexpr int RightShift = 303;
inline constexpr int LeftShift = 304;
inline constexpr int RightControl = 305;
inline constexpr int LeftControl = 306;
inline constexpr int RightAlt = 307;
inline constexpr int LeftAlt = 308;

inline constexpr int PadButton0 = 330;
inline constexpr int PadButtonCount = 20;

inline constexpr int Count = 512;  // every code is below this

constexpr int letter(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
constexpr int padButton(int index) { return PadButton0 + index; }
constexpr bool isPadButton(int code) { return code >= PadButton0 && code < PadButton0 + PadButtonCount; }
constexpr bool isValid(int code) { return code > 0 && code < Count; }

// SDL's key code (SDL_Keycode) to ours; nullopt for keys the game has no number for.
std::optional<int> fromSdlKey(int sdlKey);

// A name as written in data files and input scripts: "Z", "Left", "Space", "Return",
// "Escape", "F5", "Pad2", or the number itself ("122"; a single character is always that
// key, so "1" is the digit one). Case does not matter.
std::optional<int> fromName(std::string_view name);
// The name fromName() reads back ("Z", "Left", "Pad2"; the number for anything else).
std::string name(int code);

}  // namespace engine::key
