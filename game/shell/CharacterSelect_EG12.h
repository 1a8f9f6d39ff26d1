#pragma once
// The help overlay of the character selection: on the first visit it walks the player
// through the screen page by page; once the player has continued from the screen it starts
// hidden and the plain continue button takes the place of the first visit's one.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class CharacterSelect_EG12 : public engine::Component {
public:
    static inline engine::Ref<CharacterSelect_EG12> instance;

    std::vector<engine::ObjectRef> Images;  // the help pages
    engine::ObjectRef B1;                   // help buttons of the first visit
    engine::ObjectRef B2;
    engine::ObjectRef charselct;  // the object carrying the character selection
    int Count = 0;                // the page showing, from 0
    engine::ObjectRef Help_Scree;
    bool check = true;  // paging allowed
    bool check2 = true;
    engine::ObjectRef Nxt_Button;   // the continue button of the first visit
    engine::ObjectRef Nxt_Button2;  // the continue button of later visits

    void onStart() override;

    void ImageChange();  // the next help page
    void ImageBack();    // back to the previous one
    void HelpScreen_Active();  // the first visit's continue

    static void describe(engine::Describe<CharacterSelect_EG12>& d);
};

}  // namespace game
