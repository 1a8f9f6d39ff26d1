/*
 * Ties a GL name's lifetime to a C++ object, with id 0 meaning empty. Moves zero the source, so
 * each name has one owner to delete it.
 */
#pragma once
// Owns one GL object name and deletes it with the right call. Move-only.
#include <utility>

#include "engine/render/Gl.h"

namespace engine {

enum class GlKind { Buffer, VertexArray, Texture, Sampler, Framebuffer, Renderbuffer, Program, Shader };

class GlObject {
public:
    GlObject() = default;
    // Takes ownership of an existing name; the kind must match how it was made.
    GlObject(GlKind kind, GLuint id) : kind_(kind), id_(id) {}
    ~GlObject() { reset(); }
    GlObject(GlObject&& other) noexcept : kind_(other.kind_), id_(std::exchange(other.id_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // Without this check a self-move would delete the name it is meant to keep.
        if (this != &other) {
            reset();
            kind_ = other.kind_;
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void reset();

    static GlObject create(GlKind kind);

private:
    GlKind kind_ = GlKind::Buffer;
    GLuint id_ = 0;
};

}  // namespace engine
