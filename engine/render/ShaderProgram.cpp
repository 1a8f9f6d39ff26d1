/*
 * Joins vertex and fragment sources into a linked GL program. The constructor puts the same
 * prelude and defines before both texts and hands them to ShaderProgramCache::build with a
 * callback that compiles, attaches and links. That callback runs only when no stored binary was
 * taken, so compile and link errors surface only on that path. A GL context must be current.
 */
#include "engine/render/ShaderProgram.h"

#include <vector>

#include "engine/render/RenderError.h"
#include "engine/render/ShaderProgramCache.h"

namespace engine {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so an object without a log (length 0) still gives a terminated,
    // empty string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GlObject compile(std::string_view name, GLenum stage, const std::string& source) {
    GlObject shader(GlKind::Shader, glCreateShader(stage));
    const char* text = source.c_str();
    glShaderSource(shader.id(), 1, &text, nullptr);
    glCompileShader(shader.id());
    GLint ok = 0;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
    if (!ok)
        throw RenderError("shader '" + std::string(name) + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                          " stage) does not compile: " + infoLog(shader.id(), false));
    return shader;
}

}  // namespace

std::string ShaderProgram::prelude(GlApi api) {
    // GLSL wants #version ahead of everything else, so defines can only follow this text. ES
    // fragment shaders have no default float or sampler2DShadow precision, hence the extra lines.
    if (api == GlApi::Es30)
        return "#version 300 es\n"
               "precision highp float;\nprecision highp int;\n"
               "precision mediump sampler2D;\nprecision highp sampler2DShadow;\n";
    return "#version 330 core\n";
}

ShaderProgram::ShaderProgram(std::string_view name, GlApi api, std::string_view vertexSource,
                             std::string_view fragmentSource, std::string_view defines)
    : program_(GlObject::create(GlKind::Program)) {
    const std::string head = prelude(api) + std::string(defines);
    const std::string vertexText = head + std::string(vertexSource);
    const std::string fragmentText = head + std::string(fragmentSource);
    // The cache gets the full texts, prelude and defines included, so two variants of one source
    // are kept apart.
    ShaderProgramCache::build(program_.id(), vertexText, fragmentText, [&] {
        const GlObject vertex = compile(name, GL_VERTEX_SHADER, vertexText);
        const GlObject fragment = compile(name, GL_FRAGMENT_SHADER, fragmentText);
        glAttachShader(program_.id(), vertex.id());
        glAttachShader(program_.id(), fragment.id());
        glLinkProgram(program_.id());
        GLint ok = 0;
        glGetProgramiv(program_.id(), GL_LINK_STATUS, &ok);
        if (!ok) throw RenderError("shader '" + std::string(name) + "' does not link: " + infoLog(program_.id(), true));
        // A shader that is still attached is only marked when deleted; detaching lets GL free it.
        // The linked program no longer needs it.
        glDetachShader(program_.id(), vertex.id());
        glDetachShader(program_.id(), fragment.id());
    });
}

}  // namespace engine
