#pragma once
// What the user interface asks the renderer to draw on top of the 3D view, in order, in
// window pixels (origin at the top left). The UI rewrites it every frame (reusing the
// commands' buffers, so a steady UI allocates nothing); the renderer only draws it.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

enum class TextAlign { Start, Centre, End };

struct UiDrawCommand {
    enum class Kind { Triangles, Text } kind = Kind::Triangles;
    // Triangles: a list of vertex triples, textured by `sprite` (a name under assets/sprites,
    // without extension; empty = plain colour).
    std::string sprite;
    std::vector<UiVertex> vertices;
    // A layer over the whole screen beneath which the picture may stand still while it shows
    // (a loading panel, a dialog over a paused fight): see UiFrozenView.
    bool freezesBelow = false;
    // Text: laid out inside the rectangle with the given alignment, wrapped at its width.
    std::string text;
    glm::vec2 rectMin{0.f};
    glm::vec2 rectMax{0.f};
    float fontSize = 24.f;  // pixels
    bool bold = false;
    glm::vec4 color{1.f};
    TextAlign alignX = TextAlign::Start;
    TextAlign alignY = TextAlign::Start;
};

class UiDrawList {
public:
    std::vector<UiDrawCommand>& commands() { return commands_; }
    const std::vector<UiDrawCommand>& commands() const { return commands_; }
    UiDrawCommand& add(UiDrawCommand::Kind kind) {
        commands_.emplace_back();
        commands_.back().kind = kind;
        return commands_.back();
    }
    void clear() { commands_.clear(); }

private:
    std::vector<UiDrawCommand> commands_;
};

}  // namespace engine
