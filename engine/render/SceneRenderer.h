#pragma once
// Draws the 3D view of one camera: the shadow map of the light, the solid parts sorted by
// texture and mesh, then blended parts and billboards from far to near.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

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

class SceneRenderer {
public:
    SceneRenderer(GlApi api, SpriteCache& sprites);

    // Draws into `framebuffer` (of `size` pixels). shadowMapSize 0 draws without shadows.
    void render(const RenderScene& scene, const Camera& camera, const Light* light, GLuint framebuffer, glm::ivec2 size,
                int shadowMapSize, RenderStats& stats);

    MeshCache& meshes() { return meshes_; }

private:
    struct Part {
        const GpuMesh* mesh;
        const MeshRenderer* renderer;
        GLuint texture;
        glm::mat4 model;
        float distance;  // from the camera, for blended parts
    };
    struct Sprite {
        glm::vec3 position;
        float distance;
        GLuint texture;
        const Billboard* billboard;
    };
    struct SpriteVertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct LitUniforms {
        GLint model, normalMatrix, viewProjection, lightViewProjection, uvTransform, color, emissive, surface, toLight,
            lightColor, ambientSky, ambientGround, cameraPosition, shadow, fog, texture, shadowMap;
    };

    void collect(const RenderScene& scene, const Frustum& frustum, const glm::vec3& eye, bool shadows, RenderStats& stats);
    void drawShadowMap(const glm::mat4& lightViewProjection, RenderStats& stats);
    void drawParts(const std::vector<Part>& parts, RenderStats& stats);
    void drawBillboards(const RenderScene& scene, const Camera& camera, const Frustum& frustum,
                        const glm::mat4& viewProjection, RenderStats& stats);

    SpriteCache& sprites_;
    MeshCache meshes_;
    ShaderProgram lit_;
    ShaderProgram depth_;
    ShaderProgram sprite_;
    LitUniforms u_{};
    GLint depthModel_ = -1, depthLightViewProjection_ = -1;
    GLint spriteViewProjection_ = -1, spriteFog_ = -1, spriteFogColor_ = -1, spriteTexture_ = -1;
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
    std::uint64_t frame_ = 0;
};

}  // namespace engine
