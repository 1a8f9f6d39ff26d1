#pragma once
// A line or paragraph of text laid out inside its UiRect by the renderer's font.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

class UiText : public UiGraphic {
public:
    UiText() { catchesPointers = false; }  // labels let touches through to what lies under them

    std::string text;
    float fontSize = 24.f;  // UI units
    bool bold = false;
    TextAlignment alignment = TextAlignment::Centre;

    Kind uiKind() const override { return Kind::Text; }

    static void describe(Describe<UiText>& d) {
        describeGraphic(d);
        d.field("text", &UiText::text)
            .field("fontSize", &UiText::fontSize)
            .field("bold", &UiText::bold)
            .field("alignment", &UiText::alignment);
    }
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::TextAlignment> {
    static constexpr std::string_view typeName = "TextAlignment";
    static constexpr std::array<std::string_view, 9> names{"TopLeft", "Top",        "TopRight", "Left",       "Centre",
                                                           "Right",   "BottomLeft", "Bottom",   "BottomRight"};
};
