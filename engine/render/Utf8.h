#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// The code point at `index`, moving `index` past it. Malformed bytes read as U+FFFD, one
// byte at a time, so that broken text still shows where it breaks.
char32_t nextCodePoint(std::string_view text, std::size_t& index);

}  // namespace engine
