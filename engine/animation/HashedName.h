#pragma once
// A name with its hash computed once. Parameter and state look-ups take these, so that a
// name held in a `static constexpr HashedName` costs no hashing at all per frame, and a
// plain string costs one pass over its characters and no allocation.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class HashedName {
public:
    constexpr HashedName(std::string_view text) : text_(text), hash_(hashOf(text)) {}  // NOLINT: implicit on purpose
    constexpr HashedName(const char* text) : HashedName(std::string_view(text)) {}    // NOLINT
    HashedName(const std::string& text) : HashedName(std::string_view(text)) {}       // NOLINT

    constexpr std::string_view text() const { return text_; }
    constexpr std::uint64_t hash() const { return hash_; }

    // 64-bit FNV-1a: simple, constexpr, and collisions between a controller's own names
    // are checked when the controller loads.
    static constexpr std::uint64_t hashOf(std::string_view text) {
        std::uint64_t h = 14695981039346656037ull;
        for (char c : text) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        return h;
    }

private:
    std::string_view text_;
    std::uint64_t hash_;
};

}  // namespace engine
