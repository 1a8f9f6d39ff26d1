#pragma once
// What the engine is told about the game it runs: where its data lives, what its window says
// and how it names itself to servers. The engine keeps no name of its own.
#include <string_view>

namespace knockout::identity {

inline constexpr std::string_view dataFolder = "knockout";  // under the XDG data folder
inline constexpr std::string_view windowTitle = "Knockout Arena";
inline constexpr std::string_view userAgent = "KnockoutArena";

}  // namespace knockout::identity
