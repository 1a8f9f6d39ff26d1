#pragma once
// A team's fighters as cards, from the fighter list: one portrait card per fighter in its
// team's panel, laid out in a row round the team's centre. On the character selection each
// fighter also gets a stand, added to the screen's previews; the fight's swap panel has cards
// only. Runs when created, so the screen (or the swap panel's mark) finds the cards.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TypeInfo.h"

namespace game {

class CharSelection_myown;
struct FighterEntry;

class RosterCards : public engine::Component {
public:
    engine::ObjectRef superheroPanel;           // the "Superheros" team's portraits
    engine::ObjectRef robotPanel;               // the "Robot" team's portraits
    glm::vec2 superheroCentre{0.f};             // where each team's row is centred in its panel
    glm::vec2 robotCentre{0.f};
    std::string cardPrefix = "Portrait";        // a card is named prefix + the fighter's folder
    engine::Ref<CharSelection_myown> screen;    // whose previews the stands join (none: no stands)
    engine::TemplateRef card;                   // one portrait card (image, frame, name)
    engine::TemplateRef stand;                  // the turntable a fighter stands on
    glm::vec3 standPosition{0.f};
    float spacing = 240.f;                      // UI units between the cards' centres
    float rowWidth = 760.f;                     // the widest row of cards (UI units)

    // A team card's tap: the team's first fighter is picked, as a tap on its portrait would.
    void PickFirst(const std::string& roster);

    static void describe(engine::Describe<RosterCards>& d);

protected:
    void onCreate() override;

private:
    void addCards(const std::string& roster, engine::Object& panel, glm::vec2 centre);
    void addCard(const FighterEntry& fighter, int index, int count, engine::Object& panel, glm::vec2 centre);
    void addStand(const FighterEntry& fighter);
};

}  // namespace game
