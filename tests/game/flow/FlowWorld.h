#pragma once
// The fight UI in a headless world: a canvas with named screens, a button under a
// full-screen fader, and the screen manager, built the way the "UI" template lays them out.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/UIManager_agwrhone.h"
#include "tests/support/GameWorld.h"

namespace flow_test {

inline std::string fixtureAssets() { return std::string(KA_SOURCE_DIR) + "/tests/game/flow/fixtures/assets"; }

// Stands in for the gameplay controller: notes the result-screen steps the manager asks for.
class ResultStep : public engine::Component {
public:
    std::vector<std::string> shown;
    void ResultScreenShown(std::string name) { shown.push_back(name); }
    static void describe(engine::Describe<ResultStep>& d) { d.method("ResultScreenShown", &ResultStep::ResultScreenShown); }
};

struct FlowWorld : game_test::GameWorld {
    engine::Object& root;
    game::UIManager_agwrhone* manager = nullptr;
    engine::UiImage* faderImage = nullptr;
    game::UIFader* fader = nullptr;

    explicit FlowWorld(std::string assets = fixtureAssets())
        : GameWorld(game_test::GameWorldBuilder()
                        .assets(std::move(assets))
                        .onlyTypes(game::registerFlowTypes)
                        .alsoTypes([] { engine::TypeRegistry::global().add<ResultStep>("StartMissionGame"); })
                        .input()
                        .ui()),
          root(objects().createObject("UI")) {
        root.setActive(false);  // filled in before it comes alive, as a template is
        root.addComponent<engine::UiCanvas>();
        manager = &root.addComponent<game::UIManager_agwrhone>();
    }

    engine::Object& screen(const std::string& name, const std::string& objectName) {
        engine::Object& o = objects().createObject(objectName, &root);
        auto& r = o.addComponent<engine::UiRect>();
        r.anchorMin = glm::vec2(0.f);
        r.anchorMax = glm::vec2(1.f);
        r.size = glm::vec2(0.f);
        manager->UIMenus.push_back({name, o.ref()});
        return o;
    }
    engine::UiButton& button(engine::Object& parent, const std::string& name) {
        engine::Object& o = objects().createObject(name, &parent);
        o.addComponent<engine::UiRect>().size = {200, 100};
        o.addComponent<engine::UiImage>();
        return o.addComponent<engine::UiButton>();
    }
    // The full-screen black image on top of everything, with its fader.
    void addFader() {
        engine::Object& o = objects().createObject("Fader", &root);
        auto& r = o.addComponent<engine::UiRect>();
        r.anchorMin = glm::vec2(0.f);
        r.anchorMax = glm::vec2(1.f);
        r.size = glm::vec2(0.f);
        faderImage = &o.addComponent<engine::UiImage>();
        faderImage->color = {0, 0, 0, 1};
        faderImage->setEnabled(false);
        fader = &o.addComponent<game::UIFader>();
        fader->img = faderImage;
        manager->UI_fader = fader;
    }
    void start() {
        root.setActive(true);
        frame();
    }
    void tap(glm::vec2 at) { touch(at); }
};

inline std::vector<bool> shown(const std::vector<engine::Object*>& objects) {
    std::vector<bool> out;
    for (const engine::Object* o : objects) out.push_back(o->activeSelf());
    return out;
}

}  // namespace flow_test
