#pragma once
// Easing between two values for a progress `value` in 0..1.
namespace game {

float clamp01(float value);

class MathUtilities {
public:
    // Fast start, slow end.
    static float Sinerp(float start, float end, float value);
    // Slow start, fast end.
    static float Coserp(float start, float end, float value);
};

inline float Sinerp(float start, float end, float value) { return MathUtilities::Sinerp(start, end, value); }
inline float Coserp(float start, float end, float value) { return MathUtilities::Coserp(start, end, value); }

}  // namespace game
