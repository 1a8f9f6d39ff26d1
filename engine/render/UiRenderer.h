#pragma once
// Draws the UI draw list over the frame: triangles in list order, textured by sprite or
// plain, and text through the glyph atlas. Neighbouring commands with the same texture and
// blending share one draw call. Opaque quads (an opaque sprite at full alpha) are drawn
// without blending, and nothing under the last opaque quad that fills the screen is drawn:
// on software renderers and tiled phone GPUs both save the reading of the frame below. The
// still layers of a full-screen UI are kept as one picture (UiLayerCache), and so is what a
// freezing cover hides (UiFrozenView); over the live 3D view, so are the islands of still
// commands (UiStillLayers).
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlObject.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/UiFrozenView.h"
#include "engine/render/UiLayerCache.h"
#include "engine/render/UiStillLayers.h"

namespace engine {

class SpriteCache;
class TextLayout;

class UiRenderer {
public:
    // `softwareRenderer`: the driver rasterises on the CPU (see UiPicture).
    UiRenderer(GlApi api, SpriteCache& sprites, TextLayout& text, bool softwareRenderer);

    // Lays the list out for a frame of `size` pixels; call before draw().
    void prepare(const UiDrawList& list, glm::ivec2 size);
    // The prepared UI hides everything beneath it: the 3D view need not be drawn.
    bool coversScreen() const { return coversScreen_; }
    // Draws the prepared UI into `framebuffer`; returns the triangles drawn.
    int draw(GLuint framebuffer, int& drawCalls);

private:
    struct Run {
        GLuint texture;  // 0: plain colour
        bool blended;
        bool picture;        // a kept picture, copied pixel for pixel
        bool premultiplied;  // a still island's picture, whose colours carry their alpha
        std::size_t first, count;  // vertices
    };
    struct IslandRedraw {
        std::size_t island;
        std::size_t firstRun, endRun;
    };
    void addRun(GLuint texture, bool blended, std::size_t first, bool picture = false, bool premultiplied = false);
    // The list over the live 3D view, its still islands from their pictures.
    void addWithStillLayers(const UiDrawList& list);
    UiStillLayers::Reach reachOf(const UiDrawCommand& command);
    void addCommands(const UiDrawList& list, std::size_t begin, std::size_t end);
    // A kept picture's pixels from `lo` to `hi`, copied as they are (premultiplied: a still island's).
    void addCopy(GLuint texture, glm::vec2 lo, glm::vec2 hi, bool premultiplied);
    void addPicture(GLuint texture);
    // Runs from here on start afresh: those before are drawn elsewhere or before a copy.
    void closeRuns() { mergeFloor_ = runs_.size(); }
    // `intoIsland`: into a still island's picture, every run blended into premultiplied colour.
    void drawRuns(std::size_t begin, std::size_t end, int& drawCalls, bool intoIsland = false);
    // Where drawing starts: the last command that is an opaque quad over the whole screen, if any.
    std::optional<std::size_t> lastOpaqueFill(const UiDrawList& list, glm::ivec2 size);
    // The last command over the whole screen that freezes what lies beneath it, if any.
    static std::optional<std::size_t> lastFreezingCover(const UiDrawList& list, glm::ivec2 size);

    SpriteCache& sprites_;
    TextLayout& text_;
    ShaderProgram program_;       // textured
    ShaderProgram plainProgram_;  // plain colour
    GLint screenSize_ = -1, textureUniform_ = -1, plainScreenSize_ = -1;
    Texture atlasTexture_;
    GlObject sampler_;
    GlObject pictureSampler_;
    GlObject vertexArray_;
    StreamBuffer vertices_{GL_ARRAY_BUFFER};
    std::vector<UiVertex> buffer_;
    std::vector<Run> runs_;
    glm::ivec2 size_{0};
    bool coversScreen_ = false;
    UiLayerCache layers_;
    UiFrozenView frozen_;
    UiStillLayers still_;
    const std::vector<UiStillLayers::Island>* islands_ = nullptr;  // this frame's
    std::vector<IslandRedraw> islandRedraws_;
    std::size_t islandRuns_ = 0;   // runs drawn into the still islands' pictures before the frame's own
    std::vector<UiVertex> scratch_;  // a text's glyphs, laid out to see where they reach
    std::size_t pictureRuns_ = 0;  // runs drawn into the layer cache before the frame's own
    std::size_t mergeFloor_ = 0;   // the first run a new command may join
    std::optional<std::size_t> captureAfter_;  // runs to draw before the frozen view's picture is kept
    bool captureScene_ = false;  // the frozen view keeps the 3D view before the UI is drawn
    // What the layer cache's picture was drawn over: a picture of one is no picture of another.
    enum class Base { OpaqueFill, FrozenScene, FrozenPicture };
    Base layerBase_ = Base::OpaqueFill;
};

}  // namespace engine
