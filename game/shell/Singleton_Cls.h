#pragma once
// The player's settings for the run (sound mode and graphics quality), read at the splash.
#include <memory>

namespace game {

class Singleton_Cls {
public:
    static Singleton_Cls& Instance();

    int Sound_Mode = 0;       // 0 sound on, 1 muted
    int quality_Integer = 0;  // graphics quality level index

private:
    Singleton_Cls();
    static inline Singleton_Cls* instance = nullptr;
};

}  // namespace game
