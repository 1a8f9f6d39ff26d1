/*
 * Eases along a quarter of a sine or cosine wave: halfway from 0 to 10, Sinerp has reached about
 * 7.07 and Coserp about 2.93.
 */
#include "game/core/MathUtilities.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

float MathUtilities::Sinerp(float start, float end, float value) {
    return start + (end - start) * clamp01(std::sin(value * std::numbers::pi_v<float> * 0.5f));
}

float MathUtilities::Coserp(float start, float end, float value) {
    return start + (end - start) * clamp01(1.f - std::cos(value * std::numbers::pi_v<float> * 0.5f));
}

}  // namespace game
