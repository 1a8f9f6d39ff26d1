#pragma once
// A vertex or index buffer refilled every frame. It only grows, so a steady frame allocates
// nothing, and each refill orphans the old storage so the driver need not wait for it.
#include <cstddef>

#include "engine/render/GlObject.h"

namespace engine {

class StreamBuffer {
public:
    explicit StreamBuffer(GLenum target) : target_(target), buffer_(GlObject::create(GlKind::Buffer)) {}

    // Binds the buffer and fills it with `bytes` bytes of `data`.
    void upload(const void* data, std::size_t bytes) {
        glBindBuffer(target_, buffer_.id());
        if (bytes > capacity_) {
            capacity_ = bytes * 3 / 2 + 1024;
            glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
        } else {
            glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
        }
        if (bytes) glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
    }
    GLuint id() const { return buffer_.id(); }

private:
    GLenum target_;
    GlObject buffer_;
    std::size_t capacity_ = 0;
};

}  // namespace engine
