/*
 * Draws the collected debug lines in up to two batches, sharing one shader program, vertex array
 * and stream buffer. The depth-tested batch goes first and the batch over the scene second, so the
 * latter also covers the former. Each batch is uploaded and drawn before the next upload.
 */
#include "engine/render/DebugLineRenderer.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
uniform mat4 viewProjection;
out vec4 lineColour;
void main() {
    lineColour = colour;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";
constexpr const char* kFragment = R"(
in vec4 lineColour;
out vec4 fragColour;
void main() { fragColour = lineColour; }
)";
}  // namespace

DebugLineRenderer::DebugLineRenderer(GlApi api)
    : program_("debug lines", api, kVertex, kFragment), vertexArray_(GlObject::create(GlKind::VertexArray)) {
    viewProjection_ = program_.uniform("viewProjection");
    glBindVertexArray(vertexArray_.id());
    // The vertex array records the buffer bound at each glVertexAttribPointer call, so this
    // binding must come first.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DebugLines::Vertex),
                          reinterpret_cast<const void*>(offsetof(DebugLines::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(DebugLines::Vertex),
                          reinterpret_cast<const void*>(offsetof(DebugLines::Vertex, colour)));
    glBindVertexArray(0);
}

int DebugLineRenderer::draw(const DebugLines& lines, const glm::mat4& viewProjection) {
    // Returning here leaves the GL state untouched.
    if (lines.empty()) return 0;
    // Lines may be hidden by the scene's depth but must not alter it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vertexArray_.id());
    // A line on a surface must not flicker in and out of it: equal depth passes.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    int calls = drawList(lines.vertices(DebugLines::Depth::Tested));
    glDisable(GL_DEPTH_TEST);
    calls += drawList(lines.vertices(DebugLines::Depth::OverScene));
    glBindVertexArray(0);
    // Depth writes and the depth test are switched on again. Blending, face culling and the depth
    // function stay as set above, so a later pass cannot assume other values.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    return calls;
}

int DebugLineRenderer::drawList(const std::vector<DebugLines::Vertex>& list) {
    if (list.empty()) return 0;
    vertices_.upload(list.data(), list.size() * sizeof(DebugLines::Vertex));
    // The count is in vertices, not segments: three lines pass 6.
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(list.size()));
    return 1;
}

}  // namespace engine
