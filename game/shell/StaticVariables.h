#pragma once
// Run-wide values of the second menu flow.
namespace game {

struct StaticVariables {
    static inline bool soundsEnabled = true;  // nothing changes it; the menu sound player obeys it
    static inline int MaxLevels = 0;          // the level started in the second flow (1..10)

    // Called when a countdown scene starts; it clears nothing that anything reads.
    static void reset() {}
};

}  // namespace game
