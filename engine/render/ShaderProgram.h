#pragma once
// A linked vertex + fragment program. One source serves desktop GL 3.3 and GL ES 3.0: the
// version and precision lines are put in front at run time.
#include <string>
#include <string_view>

#include "engine/render/GlObject.h"

namespace engine {

class ShaderProgram {
public:
    // Throws RenderError naming the program, the stage and the compiler's log. `defines` are
    // lines put after the prelude (a variant's switches).
    ShaderProgram(std::string_view name, GlApi api, std::string_view vertexSource, std::string_view fragmentSource,
                  std::string_view defines = {});

    void use() const { glUseProgram(program_.id()); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_.id(), name); }
    GLuint id() const { return program_.id(); }

    static std::string prelude(GlApi api);

private:
    GlObject program_;
};

}  // namespace engine
