#include "game/shell/Singleton_Cls.h"

namespace game {

Singleton_Cls::Singleton_Cls() { instance = this; }

Singleton_Cls& Singleton_Cls::Instance() {
    // Created on first use; lives until the process ends.
    static Singleton_Cls the;  // the constructor records it as the instance
    return *instance;
}

}  // namespace game
