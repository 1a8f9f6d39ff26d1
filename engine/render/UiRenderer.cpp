#include "engine/render/UiRenderer.h"

#include <cstddef>

#include "engine/render/ShaderSources.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextLayout.h"

namespace engine {

UiRenderer::UiRenderer(GlApi api, SpriteCache& sprites, TextLayout& text)
    : sprites_(sprites),
      text_(text),
      program_("ui", api, shaders::uiVertex, shaders::uiFragment),
      atlasTexture_(Texture::coverageMask(text.atlas().size(), text.atlas().size())),
      sampler_(GlObject::create(GlKind::Sampler)),
      vertexArray_(GlObject::create(GlKind::VertexArray)) {
    screenSize_ = program_.uniform("u_screenSize");
    textureUniform_ = program_.uniform("u_texture");
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    buffer_.reserve(8192);
    runs_.reserve(128);
}

void UiRenderer::addRun(GLuint texture, std::size_t first) {
    const std::size_t count = buffer_.size() - first;
    if (count == 0) return;
    if (!runs_.empty() && runs_.back().texture == texture && runs_.back().first + runs_.back().count == first)
        runs_.back().count += count;
    else
        runs_.push_back({texture, first, count});
}

int UiRenderer::draw(const UiDrawList& list, glm::ivec2 size, int& drawCalls) {
    if (list.commands().empty()) return 0;
    buffer_.clear();
    runs_.clear();
    text_.beginFrame();
    for (const UiDrawCommand& command : list.commands()) {
        const std::size_t first = buffer_.size();
        if (command.kind == UiDrawCommand::Kind::Text) {
            if (command.text.empty()) continue;
            text_.layout(command, buffer_);
            addRun(atlasTexture_.id(), first);
        } else {
            // Only whole triangles.
            const std::size_t n = command.vertices.size() / 3 * 3;
            buffer_.insert(buffer_.end(), command.vertices.begin(), command.vertices.begin() + static_cast<std::ptrdiff_t>(n));
            addRun(sprites_.get(command.sprite).id(), first);
        }
    }
    if (buffer_.empty()) return 0;

    GlyphAtlas& atlas = text_.atlas();
    if (atlas.dirty()) {
        atlasTexture_.uploadMaskRows(atlas.dirtyBegin(), atlas.dirtyEnd() - atlas.dirtyBegin(), atlas.pixels());
        atlas.markClean();
    }

    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha is kept opaque in the frame so screenshots show what the window shows.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    program_.use();
    glUniform2f(screenSize_, static_cast<float>(size.x), static_cast<float>(size.y));
    glUniform1i(textureUniform_, 0);
    glBindSampler(0, sampler_.id());
    glBindVertexArray(vertexArray_.id());
    vertices_.upload(buffer_.data(), buffer_.size() * sizeof(UiVertex));
    glActiveTexture(GL_TEXTURE0);
    for (const Run& run : runs_) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++drawCalls;
    }
    glBindVertexArray(0);
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
    return static_cast<int>(buffer_.size() / 3);
}

}  // namespace engine
