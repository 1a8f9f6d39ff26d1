/*
 * Holds the codecs that need more than a type check: colours in several spellings, rotations
 * converted by Transform, and object ids that are resolved later through the context.
 */
#include "engine/core/Codec.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void Codec<glm::vec4>::read(const Json& j, glm::vec4& out, ReadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float channels[4] = {0, 0, 0, 1};
            // Takes two digits per channel: for "#ff8000" i is 1, 3 and 5, giving 1, 128/255
            // (about 0.502) and 0, while alpha keeps its preset 1.
            for (std::size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
                const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
                if (hi < 0 || lo < 0) ctx.fail("'" + s + "' is not a colour (#rrggbb or #rrggbbaa)");
                channels[c] = static_cast<float>(hi * 16 + lo) / 255.f;
            }
            out = {channels[0], channels[1], channels[2], channels[3]};
            return;
        }
        ctx.fail("'" + s + "' is not a colour (#rrggbb or #rrggbbaa)");
    }
    // Three numbers mean an opaque colour; other lengths go on to the four-number reader, which
    // reports them.
    if (j.is_array() && j.size() == 3) {
        glm::vec3 rgb;
        VecCodec<3>::read(j, rgb, ctx);
        out = glm::vec4(rgb, 1.f);
        return;
    }
    VecCodec<4>::read(j, out, ctx);
}

void Codec<glm::quat>::read(const Json& j, glm::quat& out, ReadContext& ctx) {
    glm::vec3 euler;
    VecCodec<3>::read(j, euler, ctx);
    out = Transform::fromEuler(euler);
}

Json Codec<glm::quat>::write(const glm::quat& q) { return VecCodec<3>::write(Transform::toEuler(q)); }

void Codec<ObjectRef>::read(const Json& j, ObjectRef& out, ReadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out.reset();
        return;
    }
    if (!j.is_string()) ctx.fail("expected the id of an object in this file");
    // The callback writes through a reference to out, so the field must stay at the same address
    // until references are resolved. The empty string it returns reports success.
    ctx.deferReference(j.get<std::string>(), [&out](Object* target) -> std::string {
        out = ObjectRef(target);
        return {};
    });
}

}  // namespace engine
