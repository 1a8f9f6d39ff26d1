#pragma once
// Draws the 3D view of one camera: the shadow map of the light, the solid parts near to far
// (after a depth pre-pass where the quality level asks for one), cut-out billboards near to
// far with depth writes (their fully opaque lower parts drawn solid first), then blended
// parts and blended billboards from far to near.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/QualityLevel.h"
#include "engine/render/GlObject.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshCache.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/StreamBuffer.h"

namespace engine {

class Billboard;
class Camera;
class Light;
class MeshRenderer;
class RenderScene;
class SpriteCache;
class Texture;

class SceneRenderer {
public:
    SceneRenderer(GlApi api, SpriteCache& sprites);

    // Draws into `framebuffer` (of `size` pixels and `samples` samples a pixel) at a quality
    // level's settings.
    void render(const RenderScene& scene, const Camera& camera, const Light* light, GLuint framebuffer, glm::ivec2 size,
                int samples, const QualityLevel& quality, RenderStats& stats);

    MeshCache& meshes() { return meshes_; }

private:
    struct Part {
        const GpuMesh* mesh;
        const MeshRenderer* renderer;
        GLuint texture;  // 0: untextured
        int variant;     // material switches: 1 textured, 2 unlit
        glm::mat4 model;
        float distance;  // from the camera: to the farthest corner of a solid part, to the centre of a blended one
    };
    struct Sprite {
        glm::vec3 position;
        float distance;
        const Texture* texture;
        glm::vec4 share;  // of the frame drawn: left, top, right, bottom (its empty margins left out)
        const Billboard* billboard;
        // Cut-outs are fully opaque where drawn: depth-tested and written like a solid part;
        // the solid ones are the opaque lower parts of cut-outs, drawn without the alpha test.
        enum class Kind : std::uint8_t { Solid, Cutout, Blended } kind;
    };
    struct SpriteVertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    // The billboards' program: cut-out and blended, or solid (no alpha test); with fog or without.
    struct SpriteProgram {
        SpriteProgram(GlApi api, bool solid, bool fog);
        ShaderProgram program;
        GLint viewProjection, fog, fogColor, texture, alphaCut;
    };
    // One compiled variant of the lit shader and where its uniforms are.
    struct LitProgram {
        explicit LitProgram(GlApi api, int variant);
        ShaderProgram program;
        GLint model, normalMatrix, viewProjection, lightViewProjection, uvTransform, color, emissive, specular, toLight,
            lightColor, ambientSky, ambientGround, cameraPosition, shadow, fog, texture, shadowMap;
        std::uint64_t preparedFrame = 0;
    };
    // What every lit variant is told once a frame.
    struct FrameLighting {
        glm::mat4 viewProjection{1.f}, lightViewProjection{1.f};
        glm::vec3 toLight{0.f, 1.f, 0.f}, lightColor{1.f}, ambientSky{0.3f}, ambientGround{0.15f}, eye{0.f};
        glm::vec4 shadow{0.f}, fog{0.f};
    };
    static constexpr int kTextured = 1, kUnlit = 2, kFog = 4, kTaps1 = 8, kTaps4 = 16, kVertexLit = 32;
    LitProgram& litProgram(int variant);
    void useLit(int variant);
    // The billboards' program for this frame's fog.
    SpriteProgram& spriteProgram(bool solid);

    // `pixelsPerUnitAway`: how many pixels a metre across covers one metre from the eye; with
    // the quality level's limits it picks the detail of round parts.
    void collect(const RenderScene& scene, const Frustum& frustum, const glm::vec3& eye, bool shadows,
                 const QualityLevel& quality, float pixelsPerUnitAway, RenderStats& stats);
    // Depths only, as `viewProjection` sees them: the shadow map and the depth pre-pass.
    void drawDepth(std::span<const Part> parts, const glm::mat4& viewProjection, RenderStats& stats);
    void drawShadowMap(const glm::mat4& lightViewProjection, RenderStats& stats);
    void drawParts(std::span<const Part> parts, RenderStats& stats);
    // Collects, sorts and uploads the frame's billboards; then each kind is drawn on its own.
    void prepareBillboards(const RenderScene& scene, const Camera& camera, const Frustum& frustum);
    void drawBillboards(bool cutouts, const Camera& camera, const glm::mat4& viewProjection, float fogDensity,
                        int samples, RenderStats& stats);
    void useSprites(const SpriteProgram& program, const Camera& camera, const glm::mat4& viewProjection, float fogDensity);

    SpriteCache& sprites_;
    MeshCache meshes_;
    GlApi api_;
    std::array<std::unique_ptr<LitProgram>, 64> lit_;
    LitProgram* current_ = nullptr;
    FrameLighting frameLighting_;
    int frameVariant_ = 0;  // fog and shadow switches of this frame
    ShaderProgram depth_;
    std::array<std::unique_ptr<SpriteProgram>, 4> spritePrograms_;  // by solid and fog
    GLint depthModel_ = -1, depthViewProjection_ = -1;
    GlObject repeatSampler_;
    GlObject clampSampler_;
    ShadowMap shadowMap_;
    GlObject spriteVertexArray_;
    StreamBuffer spriteVertices_{GL_ARRAY_BUFFER};
    GlObject quadIndices_;
    std::size_t quadCapacity_ = 0;

    std::vector<Part> solid_;
    std::vector<Part> blended_;
    std::vector<Part> casters_;
    std::vector<Sprite> billboardItems_;
    std::vector<SpriteVertex> spriteBuffer_;
    std::size_t cutoutCount_ = 0;  // the solid and cut-out sprites lead the billboard list
    std::uint64_t frame_ = 0;
};

}  // namespace engine
