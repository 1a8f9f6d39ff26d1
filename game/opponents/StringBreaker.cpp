#include "game/opponents/StringBreaker.h"

#include "game/opponents/EnemyAI.h"

namespace game {

std::string_view StringBreaker::kindOf(std::string_view animTrigger) {
    std::size_t end = animTrigger.size();
    while (end > 0 && animTrigger[end - 1] >= '0' && animTrigger[end - 1] <= '9') --end;
    return animTrigger.substr(0, end);
}

void StringBreaker::blowReceived(const DamageObject& blow, bool /*blocked*/) {
    const std::string_view kind = kindOf(blow.animTrigger);
    if (length_ > 0 && now() - lastBlowAt_ <= gap && kind == kind_) {
        ++length_;
    } else {
        kind_.assign(kind);  // the kinds are short names: no allocation
        length_ = 1;
    }
    lastBlowAt_ = now();
    if (blows > 0 && length_ >= blows) {
        breakFree_ = true;
        length_ = 0;  // after breaking free, a new string starts from nothing
    }
}

void StringBreaker::onFrame() {
    if (!breakFree_) return;
    breakFree_ = false;
    EnemyAI* opponent = ai();
    if (!opponent || !mayAnswer()) return;
    // Out of a flinch or a block; a knockdown in the air or on the ground is no string to leave.
    const UNITSTATE s = opponent->enemyState;
    if (s == UNITSTATE::HIT || s == UNITSTATE::DEFEND) opponent->CounterAttack(true);
}

void StringBreaker::describe(engine::Describe<StringBreaker>& d) {
    d.field("blows", &StringBreaker::blows).field("gap", &StringBreaker::gap);
}

}  // namespace game
