#pragma once
// What the player picked for free mode, for the rest of the run: the arena and the opponent.
namespace game {

struct FreeModeChoice {
    static inline int arena = 0;     // index into the free fight's arenas
    static inline int opponent = 0;  // index into its opponents, from 0

    static void reset() {
        arena = 0;
        opponent = 0;
    }
};

}  // namespace game
