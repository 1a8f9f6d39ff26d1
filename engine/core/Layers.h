#pragma once
// The 32 named object layers. The first few are the game's; the rest are free for content.
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
using LayerMask = std::uint32_t;

namespace layer {
inline constexpr int Default = 0;
inline constexpr int Player = 1;
inline constexpr int Enemy = 2;
inline constexpr int DestroyableObject = 3;
inline constexpr int Environment = 4;
inline constexpr int UI = 5;
inline constexpr int IgnoreQueries = 6;
}  // namespace layer

inline constexpr std::array<std::string_view, 7> kLayerNames = {
    "Default", "Player", "Enemy", "DestroyableObject", "Environment", "UI", "IgnoreQueries"};

// The index of a named layer, or -1. "Layer12" style names reach the unnamed slots.
int layerIndex(std::string_view name);
std::string_view layerName(int index);
inline constexpr LayerMask maskOf(int layerIndex) { return LayerMask{1} << layerIndex; }
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

}  // namespace engine
