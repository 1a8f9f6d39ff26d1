/*
 * Builds the portrait cards of both teams from the fighter catalogue, and a preview stand for each
 * fighter when a screen and a stand template are set. Creation walks each team that has a panel,
 * in catalogue order; the position in that order places the card and becomes the argument of its
 * tap. Stands go into the screen's Players list, while the taps call the screen by method name.
 */
#include "game/shell/RosterCards.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Describe.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/WorldObjects.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/FighterCatalog.h"
#include "game/flow/UICharSelectionPortrait.h"
#include "game/shell/CharSelection_myown.h"

namespace game {
namespace {

std::string upper(std::string s) {
    // toupper is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The method is named by a string, so renaming it on the target breaks the button without a
// compile error.
engine::ButtonBinding binding(engine::Object& target, const char* method, engine::MethodArg argument = {}) {
    engine::ButtonBinding b;
    b.target = target.ref();
    b.method = method;
    b.argument.value = std::move(argument);
    return b;
}

}  // namespace

void RosterCards::onCreate() {
    // Superheros come before robots, and this order is also that of their stands in Players.
    if (superheroPanel) addCards("Superheros", *superheroPanel, superheroCentre);
    if (robotPanel) addCards("Robot", *robotPanel, robotCentre);
}

void RosterCards::addCards(const std::string& roster, engine::Object& panel, glm::vec2 centre) {
    const auto fighters = FighterCatalog::of(resources()).roster(roster);
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        addCard(*fighters[i], static_cast<int>(i), static_cast<int>(fighters.size()), panel, centre);
        addStand(*fighters[i]);
    }
}

void RosterCards::addCard(const FighterEntry& fighter, int index, int count, engine::Object& panel,
                          glm::vec2 centre) {
    if (!card) return;
    engine::Object& c = objects().instantiate(*card.get(), &panel);
    c.setName(cardPrefix + fighter.folder);
    // A team larger than the row holds gets smaller cards (and names), evenly spaced across it.
    float shrink = 1.f;
    // With spacing 240, a card 200 wide and a row of 760, three cards want 2 * 240 + 200 = 680 and
    // keep their size. Five want 1160, so card size and spacing both shrink by 760 / 1160, about
    // 0.66, and the row is exactly 760 wide.
    if (auto* rect = c.component<engine::UiRect>()) {
        const float wanted = static_cast<float>(count - 1) * spacing + rect->size.x;
        if (wanted > rowWidth) shrink = rowWidth / wanted;
        rect->size *= shrink;
        // Subtracting half of count - 1 centres the row: three unshrunk cards stand at -240, 0 and
        // +240 from the centre, and a single card right on it.
        rect->position.x = centre.x + (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * spacing * shrink;
        // The height is added to the template's own, whereas x is replaced.
        rect->position.y += centre.y;
    }
    if (auto* image = c.component<engine::UiImage>()) image->sprite = fighter.portrait;
    if (auto* portrait = c.component<UICharSelectionPortrait>()) {
        portrait->PlayerPrefab.asset = resources().findTemplate(fighter.id);
        portrait->HUDPortrait = fighter.portrait;
    }
    if (engine::Object* name = c.findChild("Name"))
        if (auto* text = name->component<engine::UiText>()) {
            text->text = upper(fighter.name);
            text->fontSize *= shrink;
        }
    // The tap tells the screen which of the team was picked, as each card did by hand.
    if (auto* button = c.component<engine::UiButton>(); button && screen) {
        // The index starts at 0 in each team, while Players collects the stands of both teams in
        // one list. The pick is bound ahead of ImageChange.
        button->onClick.push_back(binding(screen->object(), "OpponentselectionAl12", index));
        button->onClick.push_back(binding(screen->object(), "ImageChange"));
    }
}

// Describes the preview as JSON and instantiates it: an inactive root named after the fighter's
// id, holding the stand and, 0.03 above the root, the model with its animator. The model's
// template name is built as "FighterModel_" plus the id, so templates must follow that pattern.
void RosterCards::addStand(const FighterEntry& fighter) {
    if (!stand || !screen) return;
    // The fighter's model on the turntable, playing the fighters' idle.
    const engine::Json preview = {
        {"root",
         {{"name", fighter.id},
          {"active", false},
          {"children",
           {{{"template", stand.name()}},
            {{"template", "FighterModel_" + fighter.id},
             {"name", "Model"},
             {"position", {0, 0.03, 0}},
             {"components", {{{"type", "Animator"}, {"controller", "PlayerFighter"}}}}}}}}}};
    const engine::Template source(fighter.id, engine::JsonDocument::parse(preview.dump(), fighter.file));
    // glm's quaternion constructor takes w first, so this is no rotation.
    engine::Object& o = objects().instantiate(source, standPosition, glm::quat(1.f, 0.f, 0.f, 0.f));
    o.setName(fighter.id);
    screen->Players.push_back(o.ref());
}

// Any name but "Robot" means the superhero panel. The loop returns after its first portrait, so
// the warning is reached just when the panel holds none.
void RosterCards::PickFirst(const std::string& roster) {
    engine::Object* panel = roster == "Robot" ? robotPanel.get() : superheroPanel.get();
    if (!panel) return;
    for (auto* portrait : panel->componentsInChildren<UICharSelectionPortrait>(true)) {
        portrait->OnClick();
        return;
    }
    engine::Log::warning("RosterCards: the team \"" + roster + "\" has no fighters");
}

void RosterCards::describe(engine::Describe<RosterCards>& d) {
    using Self = RosterCards;
    d.field("superheroPanel", &Self::superheroPanel)
        .field("robotPanel", &Self::robotPanel)
        .field("superheroCentre", &Self::superheroCentre)
        .field("robotCentre", &Self::robotCentre)
        .field("cardPrefix", &Self::cardPrefix)
        .field("screen", &Self::screen)
        .field("card", &Self::card)
        .field("stand", &Self::stand)
        .field("standPosition", &Self::standPosition)
        .field("spacing", &Self::spacing)
        .field("rowWidth", &Self::rowWidth)
        .method("PickFirst", &Self::PickFirst);
}

}  // namespace game
