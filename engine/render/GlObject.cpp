/*
 * Makes and deletes GL names of several kinds behind one type: the kind picks the matching GL
 * call, and id 0 stands for holding nothing. Both calls need the GL context current.
 */
#include "engine/render/GlObject.h"

namespace engine {

GlObject GlObject::create(GlKind kind) {
    GLuint id = 0;
    switch (kind) {
        case GlKind::Buffer: glGenBuffers(1, &id); break;
        case GlKind::VertexArray: glGenVertexArrays(1, &id); break;
        case GlKind::Texture: glGenTextures(1, &id); break;
        case GlKind::Sampler: glGenSamplers(1, &id); break;
        case GlKind::Framebuffer: glGenFramebuffers(1, &id); break;
        case GlKind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case GlKind::Program: id = glCreateProgram(); break;
        case GlKind::Shader: break;  // shaders are made with their stage, see ShaderProgram
    }
    // Still 0 for GlKind::Shader, which gives an object that reset() passes over.
    return GlObject(kind, id);
}

void GlObject::reset() {
    if (!id_) return;
    // Names are counted per kind: buffer 3 and texture 3 can both exist, so a wrong kind would
    // delete something else.
    switch (kind_) {
        case GlKind::Buffer: glDeleteBuffers(1, &id_); break;
        case GlKind::VertexArray: glDeleteVertexArrays(1, &id_); break;
        case GlKind::Texture: glDeleteTextures(1, &id_); break;
        case GlKind::Sampler: glDeleteSamplers(1, &id_); break;
        case GlKind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
        case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
        case GlKind::Program: glDeleteProgram(id_); break;
        case GlKind::Shader: glDeleteShader(id_); break;
    }
    // A second reset() must not delete a name GL has since handed out again.
    id_ = 0;
}

}  // namespace engine
