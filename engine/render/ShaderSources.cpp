#include "engine/render/ShaderSources.h"

namespace engine::shaders {

// Variants are chosen with TEXTURED, UNLIT, VERTEX_LIT, SHADOW_TAPS (0, 1 or 4) and FOG, so that a part
// pays only for what it uses: on software renderers and small phones the fragment work is
// the frame's cost. Lit at the vertices and untextured, a part's whole colour is worked out at
// the corners: its pixels only spread it (three values to interpolate instead of seven, and
// no arithmetic). The sum of the light is linear, so only the gamma curve moves to the corners.
const char* const litVertex = R"(
#define SHADED_AT_CORNERS (VERTEX_LIT && !TEXTURED && !UNLIT)
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
out vec3 v_worldPosition;
out vec3 v_normal;
invariant gl_Position;
#if TEXTURED
uniform vec4 u_uvTransform;  // tiling xy, offset zw
out vec2 v_uv;
#endif
#if SHADOW_TAPS > 0
uniform mat4 u_lightViewProjection;
out vec3 v_shadowCoord;
#endif
#if VERTEX_LIT
// The light worked out at the corners and spread over the faces: the cheap path for weak
// devices, where a pixel's work is the frame's cost.
uniform float u_specular;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_cameraPosition;
uniform vec4 u_fog;
uniform vec4 u_color;     // sRGB, alpha
uniform vec3 u_emissive;  // linear
#if SHADED_AT_CORNERS
out vec3 v_shade;         // the colour on screen (its alpha is the part's own, read in the pixel)
#else
out vec3 v_diffuse;   // times the texel's linear colour: the light and the part's own colour
out vec3 v_added;     // highlight, rim and glow
out float v_fogKeep;  // share of the surface's own colour left after the fog
#endif
#endif
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_normal = u_normalMatrix * a_normal;
#if TEXTURED
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
#endif
#if SHADOW_TAPS > 0
    v_shadowCoord = (u_lightViewProjection * world).xyz * 0.5 + 0.5;
#endif
#if VERTEX_LIT
    vec3 n = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPosition - world.xyz);
    float diffuse = max(dot(n, u_toLight), 0.0);
    float h = max(dot(n, normalize(u_toLight + toEye)), 0.0);
    h *= h;
    h *= h;
    h *= h;
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    vec3 diffuseLight = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5) + u_lightColor * diffuse;
    vec3 added = u_lightColor * (h * h * h * u_specular) + (edge * edge * edge * 0.3) * u_ambientSky;
    float fogKeep = exp(-u_fog.a * length(u_cameraPosition - world.xyz));
#if SHADED_AT_CORNERS
    vec3 color = u_color.rgb * u_color.rgb * diffuseLight + added + u_emissive;
#if FOG
    color = mix(u_fog.rgb, color, fogKeep);
#endif
    v_shade = sqrt(max(color, vec3(0.0)));
#else
    v_diffuse = u_color.rgb * u_color.rgb * diffuseLight;
    v_added = added + u_emissive;
    v_fogKeep = fogKeep;
#endif
#endif
    gl_Position = u_viewProjection * world;
}
)";

// Lambert diffuse with hemispheric ambient, a soft Blinn highlight and a rim light, in linear
// light; colours and textures arrive as sRGB and the result is encoded back for the screen.
// Gamma 2 (squares and a square root) stands in for the sRGB curve: close to the eye and far
// cheaper than pow().
const char* const litFragment = R"(
#define SHADED_AT_CORNERS (VERTEX_LIT && !TEXTURED && !UNLIT)
in vec3 v_worldPosition;
in vec3 v_normal;
uniform vec4 u_color;          // sRGB, alpha
uniform vec3 u_emissive;       // linear
uniform float u_specular;      // strength of the highlight
uniform vec3 u_toLight;        // unit vector towards the light
uniform vec3 u_lightColor;     // linear, times intensity
uniform vec3 u_ambientSky;     // linear
uniform vec3 u_ambientGround;  // linear
uniform vec3 u_cameraPosition;
uniform vec4 u_fog;            // rgb: linear colour, a: density
layout(location = 0) out vec4 o_color;
#if TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
#endif

#if SHADOW_TAPS > 0
in vec3 v_shadowCoord;
uniform sampler2DShadow u_shadowMap;
uniform vec4 u_shadow;         // x: strength, y: texel size, z: depth bias
float lightReaching(vec3 n) {
    vec3 c = v_shadowCoord;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, u_toLight), 0.0, 1.0);
    float depth = c.z - u_shadow.z * (1.0 + 3.0 * slope);
#if SHADOW_TAPS == 1
    float lit = texture(u_shadowMap, vec3(c.xy, depth));
#else
    // Four filtered taps half a texel apart: a soft 3 x 3 texel edge.
    float t = u_shadow.y;
    float lit = 0.25 * (texture(u_shadowMap, vec3(c.xy + vec2(-0.5, -0.5) * t, depth))
                      + texture(u_shadowMap, vec3(c.xy + vec2(0.5, -0.5) * t, depth))
                      + texture(u_shadowMap, vec3(c.xy + vec2(-0.5, 0.5) * t, depth))
                      + texture(u_shadowMap, vec3(c.xy + vec2(0.5, 0.5) * t, depth)));
#endif
    return mix(1.0 - u_shadow.x, 1.0, lit);
}
#endif

#if SHADED_AT_CORNERS
in vec3 v_shade;
#elif VERTEX_LIT
in vec3 v_diffuse;
in vec3 v_added;
in float v_fogKeep;
#endif

void main() {
#if SHADED_AT_CORNERS
    o_color = vec4(v_shade, u_color.a);
#elif VERTEX_LIT && TEXTURED && !UNLIT
    // The part's colour and glow are already in the light from the corners.
    vec4 texel = texture(u_texture, v_uv);
    vec3 color = texel.rgb * texel.rgb * v_diffuse + v_added;
#if FOG
    color = mix(u_fog.rgb, color, v_fogKeep);
#endif
    o_color = vec4(sqrt(max(color, vec3(0.0))), texel.a * u_color.a);
#else
    vec4 base = u_color;
#if TEXTURED
    base *= texture(u_texture, v_uv);
#endif
    vec3 albedo = base.rgb * base.rgb;
#if UNLIT
    vec3 color = albedo + u_emissive;
#else
    vec3 n = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPosition - v_worldPosition);
    float diffuse = max(dot(n, u_toLight), 0.0);
#if SHADOW_TAPS > 0
    float lit = lightReaching(n);
#else
    float lit = 1.0;
#endif
    float h = max(dot(n, normalize(u_toLight + toEye)), 0.0);
    h *= h;
    h *= h;
    h *= h;
    float highlight = h * h * h * u_specular;  // h^24
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
    vec3 color = albedo * (ambient + u_lightColor * (diffuse * lit)) + u_lightColor * (highlight * lit)
               + (edge * edge * edge * 0.3) * u_ambientSky + u_emissive;
#endif
#if FOG && VERTEX_LIT
    color = mix(u_fog.rgb, color, v_fogKeep);
#elif FOG
    color = mix(u_fog.rgb, color, exp(-u_fog.a * length(u_cameraPosition - v_worldPosition)));
#endif
    o_color = vec4(sqrt(max(color, vec3(0.0))), base.a);
#endif
}
)";

// Depth only: the shadow map (with the light's view) and the depth pre-pass (with the
// camera's). It must give the lit shader's depths exactly, hence the same arithmetic and
// an invariant position.
const char* const depthVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
invariant gl_Position;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    gl_Position = u_viewProjection * world;
}
)";

const char* const depthFragment = R"(
void main() {}
)";

const char* const spriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
flat out vec4 v_color;  // one colour a sprite: read once a triangle, not spread over its pixels
#if FOG
uniform vec4 u_fog;  // xyz: camera position, w: density
out float v_fog;
#endif
void main() {
    v_uv = a_uv;
    v_color = a_color;
#if FOG
    v_fog = exp(-u_fog.w * length(u_fog.xyz - a_position));
#endif
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* const spriteFragment = R"(
in vec2 v_uv;
flat in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_alphaCut;  // below it nothing is drawn: a hard edge for cut-outs, 0.01 when blended
// SOLID: the opaque part of a cut-out, drawn whole: with no pixel discarded, the depth test can
// reject hidden pixels before they are shaded. Without FOG (fog off, or a level without it) a
// pixel is its texel times the colour: one value fewer to spread and no blend towards the fog.
#if FOG
in float v_fog;
uniform vec3 u_fogColor;  // sRGB
#endif
layout(location = 0) out vec4 o_color;
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
#if !SOLID
    if (c.a < u_alphaCut) discard;
#endif
#if FOG
    o_color = vec4(mix(u_fogColor, c.rgb, v_fog), c.a);
#else
    o_color = c;
#endif
}
)";

const char* const uiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    vec2 ndc = a_position / u_screenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// TEXTURED 0 for plain colour (panels, dimmers, bars): no texture read at all.
const char* const uiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
layout(location = 0) out vec4 o_color;
#if TEXTURED
uniform sampler2D u_texture;
#endif
void main() {
#if TEXTURED
    o_color = texture(u_texture, v_uv) * v_color;
#else
    o_color = v_color;
#endif
}
)";

// A triangle that covers the whole screen, made from the vertex number: no vertex buffer.
const char* const edgeVertex = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Fast approximate anti-aliasing: where the brightness of a pixel's corners differs enough to
// be an edge, the picture is read again along the edge (perpendicular to the brightness
// slope) and averaged, which softens the stair steps of polygon edges. Pixels that are not on
// an edge keep their colour. It runs on the 3D view alone, before the UI is drawn, so
// text and icons stay sharp.
const char* const edgeFragment = R"(
uniform sampler2D u_scene;
uniform vec2 u_sceneTexel;  // one texel of the scene picture, in texture coordinates
uniform vec2 u_outputSize;  // pixels of the target
layout(location = 0) out vec4 o_color;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// The neighbourhood is read texel by texel, unfiltered: far cheaper than filtered reads on a
// software renderer, and the same values.
vec3 texelAt(ivec2 at, ivec2 last) { return texelFetch(u_scene, clamp(at, ivec2(0), last), 0).rgb; }
void main() {
    vec2 uv = gl_FragCoord.xy / u_outputSize;
    ivec2 last = textureSize(u_scene, 0) - 1;
    ivec2 at = ivec2(uv * vec2(last + 1));
    vec3 middle = texelAt(at, last);
    float lumaM = luma(middle);
    float lumaNW = luma(texelAt(at + ivec2(-1, -1), last));
    float lumaNE = luma(texelAt(at + ivec2(1, -1), last));
    float lumaSW = luma(texelAt(at + ivec2(-1, 1), last));
    float lumaSE = luma(texelAt(at + ivec2(1, 1), last));
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    // Low contrast is no edge (an eighth of the local brightness, at least 1/24).
    if (lumaMax - lumaMin < max(1.0 / 24.0, lumaMax * 0.125)) {
        o_color = vec4(middle, 1.0);
        return;
    }
    // Along the edge: perpendicular to the slope, stretched so that its shorter component is
    // one texel, and at most eight texels long.
    vec2 along = vec2((lumaSW + lumaSE) - (lumaNW + lumaNE), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * (0.25 / 8.0), 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
    along = clamp(along * scale, vec2(-8.0), vec2(8.0)) * u_sceneTexel;
    vec3 near = 0.5 * (texture(u_scene, uv - along * (1.0 / 6.0)).rgb + texture(u_scene, uv + along * (1.0 / 6.0)).rgb);
    vec3 wide = near * 0.5 + 0.25 * (texture(u_scene, uv - along * 0.5).rgb + texture(u_scene, uv + along * 0.5).rgb);
    // The wide average may reach past the edge into another surface: then the near one.
    float lumaWide = luma(wide);
    o_color = vec4((lumaWide < lumaMin || lumaWide > lumaMax) ? near : wide, 1.0);
}
)";

}  // namespace engine::shaders
