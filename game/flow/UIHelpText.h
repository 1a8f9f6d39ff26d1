#pragma once
// A help caption that stays for a while, then slides up by its own height and goes away.
#include "engine/core/Component.h"

namespace game {

class UIHelpText : public engine::Component {
public:
    float MenuDisplayTime = 7.f;  // seconds before it starts to move
    float LerpTime = 2.f;         // seconds the movement takes
    bool DestroyOnFinish = true;

    void onStart() override;

    static void describe(engine::Describe<UIHelpText>& d);

private:
    engine::Sequence slideAway();
};

}  // namespace game
