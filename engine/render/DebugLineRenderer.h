#pragma once
// Draws a frame's DebugLines into the 3D view: coloured GL lines over the finished scene, the
// depth-tested ones against the scene's depth buffer (read, never written).
#include <glm/glm.hpp>

#include "engine/render/DebugLines.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamBuffer.h"

namespace engine {

class DebugLineRenderer {
public:
    explicit DebugLineRenderer(GlApi api);

    // Into the bound framebuffer's viewport; returns the draw calls made (0 to 2).
    int draw(const DebugLines& lines, const glm::mat4& viewProjection);

private:
    int drawList(const std::vector<DebugLines::Vertex>& list);

    ShaderProgram program_;
    GlObject vertexArray_;
    StreamBuffer vertices_{GL_ARRAY_BUFFER};
    GLint viewProjection_ = -1;
};

}  // namespace engine
