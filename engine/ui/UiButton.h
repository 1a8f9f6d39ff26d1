#pragma once
// A clickable widget. Pressing tints its graphic; releasing over it clicks, which runs the
// click bindings (method calls by name, set in data) and raises `clicked` for code.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/ButtonBinding.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiPart.h"

namespace engine {

class UiButton : public UiPart, public PointerHandler {
public:
    bool interactable = true;
    Ref<UiGraphic> targetGraphic;  // tinted by the state; empty: the graphic on this object
    glm::vec4 normalColor{1.f, 1.f, 1.f, 1.f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<ButtonBinding> onClick;

    Event<> clicked;

    Kind uiKind() const override { return Kind::Button; }

    // Usable: interactable itself and in every group above it (as of the last layout).
    bool usable() const { return interactable && groupsAllow_; }
    bool pressed() const;  // held down by a pointer that is still over it
    // Runs the bindings and the event, as a click does (nothing when not usable).
    void click();

    // The graphic to tint and its tint for the current state; used by the layout pass.
    UiGraphic* graphic() const;
    glm::vec4 currentTint() const;
    void setGroupsAllow(bool allow) { groupsAllow_ = allow; }

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerEnter(const PointerEvent& e) override;
    void onPointerExit(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
    void onDisable() override;

    static void describe(Describe<UiButton>& d);

private:
    std::vector<int> pressing_;  // pointers that went down on it and are not up yet
    std::vector<int> over_;      // pointers held over it
    bool groupsAllow_ = true;
};

}  // namespace engine
