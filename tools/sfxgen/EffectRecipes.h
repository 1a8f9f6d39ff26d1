#pragma once
// The recipes of the game's sound effects. The file stem of each effect is its name, which
// the game's sound tables refer to.
#include <string>
#include <vector>

#include "tools/sfxgen/Dsp.h"
#include "tools/sfxgen/Random.h"

namespace sfxgen {

struct EffectRecipe {
    std::string name;
    Mono (*make)(Random& random);
};

const std::vector<EffectRecipe>& effectRecipes();

}  // namespace sfxgen
