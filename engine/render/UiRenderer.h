#pragma once
// Draws the UI draw list over the frame: triangles in list order, textured by sprite or
// plain, and text through the glyph atlas. Neighbouring commands with the same texture share
// one draw call.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlObject.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class SpriteCache;
class TextLayout;

class UiRenderer {
public:
    UiRenderer(GlApi api, SpriteCache& sprites, TextLayout& text);

    // Draws into the bound framebuffer of `size` pixels; returns the triangles drawn.
    int draw(const UiDrawList& list, glm::ivec2 size, int& drawCalls);

private:
    struct Run {
        GLuint texture;
        std::size_t first, count;  // vertices
    };
    void addRun(GLuint texture, std::size_t first);

    SpriteCache& sprites_;
    TextLayout& text_;
    ShaderProgram program_;
    GLint screenSize_ = -1, textureUniform_ = -1;
    Texture atlasTexture_;
    GlObject sampler_;
    GlObject vertexArray_;
    StreamBuffer vertices_{GL_ARRAY_BUFFER};
    std::vector<UiVertex> buffer_;
    std::vector<Run> runs_;
};

}  // namespace engine
