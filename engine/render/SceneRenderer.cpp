#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Object.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The shaders' gamma 2 curve (see the lit shader).
glm::vec3 linear(const glm::vec4& srgb) {
    const glm::vec3 c = glm::max(glm::vec3(srgb), glm::vec3(0.f));
    return c * c;
}

GlObject makeSampler(GLenum wrap, GLenum minFilter) {
    GlObject s = GlObject::create(GlKind::Sampler);
    glSamplerParameteri(s.id(), GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glSamplerParameteri(s.id(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(s.id(), GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glSamplerParameteri(s.id(), GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
    return s;
}

// A light for scenes that have none: from above, in front and to the left.
struct LightValues {
    glm::vec3 direction{0.35f, -0.8f, 0.45f};
    glm::vec3 color{1.f};
    glm::vec3 ambient{0.3f};
    bool shadows = true;
    float strength = 0.75f;
    float distance = 30.f;
};

// How far the farthest corner of a box is from `eye`.
float farthestCorner(const BoxBounds& box, const glm::vec3& eye) {
    return glm::length(glm::max(glm::abs(eye - box.min()), glm::abs(eye - box.max())));
}

// How far the point of a box nearest to `eye` is from it.
float nearestPoint(const BoxBounds& box, const glm::vec3& eye) {
    return glm::length(glm::max(glm::max(box.min() - eye, eye - box.max()), glm::vec3(0.f)));
}

// The detail a round shape needs, by how many pixels its round section (the x-z width of the
// unit shape, whatever its length) is across where it comes nearest the eye: a rope twelve
// metres long and seven centimetres thick is a few pixels thick on screen.
ShapeDetail roundDetail(const glm::mat4& model, const BoxBounds& bounds, const glm::vec3& eye,
                        const QualityLevel& quality, float pixelsPerUnitAway) {
    const float width = std::max(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[2])));
    const float across = width * pixelsPerUnitAway / std::max(nearestPoint(bounds, eye), 1e-3f);
    if (across < static_cast<float>(quality.roughShapesBelow)) return ShapeDetail::Rough;
    if (across < static_cast<float>(quality.coarseShapesBelow)) return ShapeDetail::Coarse;
    return ShapeDetail::Full;
}

LightValues lightValues(const Light* light) {
    LightValues v;
    v.direction = glm::normalize(v.direction);
    if (!light) return v;
    v.direction = light->direction();
    v.color = linear(light->color) * light->intensity;
    v.ambient = linear(light->ambientColor) * light->ambientIntensity;
    v.shadows = light->castShadows;
    v.strength = std::clamp(light->shadowStrength, 0.f, 1.f);
    v.distance = light->shadowDistance;
    return v;
}

}  // namespace

SceneRenderer::SpriteProgram::SpriteProgram(GlApi api, bool solid, bool fog)
    : program(solid ? "solid sprite" : "sprite", api, shaders::spriteVertex, shaders::spriteFragment,
              std::string("#define SOLID ") + (solid ? "1" : "0") + "\n#define FOG " + (fog ? "1" : "0") + "\n"),
      viewProjection(program.uniform("u_viewProjection")),
      fog(program.uniform("u_fog")),
      fogColor(program.uniform("u_fogColor")),
      texture(program.uniform("u_texture")),
      alphaCut(program.uniform("u_alphaCut")) {}

SceneRenderer::SceneRenderer(GlApi api, SpriteCache& sprites)
    : sprites_(sprites),
      api_(api),
      depth_("depth", api, shaders::depthVertex, shaders::depthFragment),
      // Surfaces: the nearest mip level, filtered within it (half the reads of trilinear).
      repeatSampler_(makeSampler(GL_REPEAT, GL_LINEAR_MIPMAP_NEAREST)),
      // Billboards too: a crowd sheet seen across the arena is read from a small mip level,
      // which is both cheaper and free of shimmer.
      clampSampler_(makeSampler(GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_NEAREST)),
      spriteVertexArray_(GlObject::create(GlKind::VertexArray)),
      quadIndices_(GlObject::create(GlKind::Buffer)) {
    // Lit variants are compiled when a frame first needs them: which ones depends on the
    // quality level, and compiling ones the level never uses only delays the first frame.
    depthModel_ = depth_.uniform("u_model");
    depthViewProjection_ = depth_.uniform("u_viewProjection");
    shadowMap_.configure(0);

    glBindVertexArray(spriteVertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, spriteVertices_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_.id());
    constexpr auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);

    solid_.reserve(256);
    blended_.reserve(64);
    casters_.reserve(256);
    billboardItems_.reserve(512);
    spriteBuffer_.reserve(512 * 4);
}

SceneRenderer::LitProgram::LitProgram(GlApi api, int variant)
    : program("lit", api, shaders::litVertex, shaders::litFragment,
              std::string("#define TEXTURED ") + ((variant & kTextured) ? "1" : "0") + "\n#define UNLIT " +
                  ((variant & kUnlit) ? "1" : "0") + "\n#define VERTEX_LIT " + ((variant & kVertexLit) ? "1" : "0") +
                  "\n#define FOG " + ((variant & kFog) ? "1" : "0") +
                  "\n#define SHADOW_TAPS " + ((variant & kTaps4) ? "4" : (variant & kTaps1) ? "1" : "0") + "\n") {
    model = program.uniform("u_model");
    normalMatrix = program.uniform("u_normalMatrix");
    viewProjection = program.uniform("u_viewProjection");
    lightViewProjection = program.uniform("u_lightViewProjection");
    uvTransform = program.uniform("u_uvTransform");
    color = program.uniform("u_color");
    emissive = program.uniform("u_emissive");
    specular = program.uniform("u_specular");
    toLight = program.uniform("u_toLight");
    lightColor = program.uniform("u_lightColor");
    ambientSky = program.uniform("u_ambientSky");
    ambientGround = program.uniform("u_ambientGround");
    cameraPosition = program.uniform("u_cameraPosition");
    shadow = program.uniform("u_shadow");
    fog = program.uniform("u_fog");
    texture = program.uniform("u_texture");
    shadowMap = program.uniform("u_shadowMap");
    program.use();
    glUniform1i(texture, 0);
    glUniform1i(shadowMap, 1);
}

SceneRenderer::SpriteProgram& SceneRenderer::spriteProgram(bool solid) {
    const bool fog = (frameVariant_ & kFog) != 0;
    auto& slot = spritePrograms_[(solid ? 1u : 0u) + (fog ? 2u : 0u)];
    if (!slot) slot = std::make_unique<SpriteProgram>(api_, solid, fog);
    return *slot;
}

SceneRenderer::LitProgram& SceneRenderer::litProgram(int variant) {
    auto& slot = lit_[static_cast<std::size_t>(variant)];
    if (!slot) slot = std::make_unique<LitProgram>(api_, variant);
    return *slot;
}

void SceneRenderer::useLit(int materialVariant) {
    // Unlit parts have no use for shadows.
    const int variant =
        materialVariant | ((materialVariant & kUnlit) ? (frameVariant_ & (kFog | kVertexLit)) : frameVariant_);
    LitProgram& p = litProgram(variant);
    if (&p == current_) return;
    current_ = &p;
    p.program.use();
    if (p.preparedFrame == frame_) return;
    p.preparedFrame = frame_;
    const FrameLighting& f = frameLighting_;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(f.viewProjection));
    glUniformMatrix4fv(p.lightViewProjection, 1, GL_FALSE, glm::value_ptr(f.lightViewProjection));
    glUniform3fv(p.toLight, 1, glm::value_ptr(f.toLight));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(f.lightColor));
    glUniform3fv(p.ambientSky, 1, glm::value_ptr(f.ambientSky));
    glUniform3fv(p.ambientGround, 1, glm::value_ptr(f.ambientGround));
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(f.eye));
    glUniform4fv(p.shadow, 1, glm::value_ptr(f.shadow));
    glUniform4fv(p.fog, 1, glm::value_ptr(f.fog));
}

void SceneRenderer::collect(const RenderScene& scene, const Frustum& frustum, const glm::vec3& eye, bool shadows,
                            const QualityLevel& quality, float pixelsPerUnitAway, RenderStats& stats) {
    solid_.clear();
    blended_.clear();
    casters_.clear();
    for (const MeshRenderer* r : scene.meshes()) {
        if (!r->visible || r->isDestroyed()) continue;
        const GpuMesh* mesh = nullptr;
        glm::mat4 model = r->transform().worldMatrix();
        float capsuleHeight = 2.f;
        if (r->shape == Shape::Mesh) {
            mesh = meshes_.generated(r->mesh());
            if (!mesh) continue;
            model = model * r->partMatrix();
        } else if (r->shape == Shape::Capsule) {
            // The capsule mesh is one unit wide and keeps its caps round; scale it by the width.
            const float width = std::max(r->size.x, 1e-4f);
            capsuleHeight = MeshCache::quantizedCapsuleHeight(r->size.y / width);
            mesh = &meshes_.shape(Shape::Capsule, capsuleHeight);
            model = glm::translate(model, r->center) * glm::mat4_cast(r->rotation) *
                    glm::scale(glm::mat4(1.f), {width, r->size.y / capsuleHeight, r->size.z});
        } else {
            mesh = &meshes_.shape(r->shape);
            model = model * r->partMatrix();
        }
        const BoxBounds bounds = mesh->bounds().transformed(model);
        const glm::vec3 toCentre = bounds.center - eye;
        // Thin on screen: a coarser shape, its outline within a pixel or so of the full one.
        const ShapeDetail detail = hasCoarseForm(r->shape) && quality.coarseShapesBelow > 0
                                       ? roundDetail(model, bounds, eye, quality, pixelsPerUnitAway)
                                       : ShapeDetail::Full;
        const bool coarse = detail != ShapeDetail::Full;
        if (coarse) mesh = &meshes_.shape(r->shape, capsuleHeight, detail);
        const bool textured = !r->material.texture.empty();
        const Part part{mesh, r, textured ? sprites_.get(r->material.texture).id() : 0u,
                        (textured ? kTextured : 0) | (r->material.unlit ? kUnlit : 0), model, 0.f};
        if (shadows && r->castShadows && r->material.color.a >= 0.5f) casters_.push_back(part);
        if (!frustum.intersectsBox(bounds)) {
            ++stats.partsCulled;
            continue;
        }
        stats.partsCoarse += coarse ? 1 : 0;
        if (r->material.color.a < 1.f) {
            blended_.push_back(part);
            blended_.back().distance = glm::length(toCentre);
        } else {
            solid_.push_back(part);
            solid_.back().distance = farthestCorner(bounds, eye);
        }
    }
    // Solid parts near to far, so that the depth test rejects hidden pixels before they are
    // shaded: on a software renderer (and many phones) shading, not state changes, is the cost,
    // so the order is not broken up by shader variant. They go by their farthest corner: a
    // floor or a wall reaches far behind what stands on or before it, which then comes first
    // (by their centres, the hall's floor came before the ring and the crowd that hide it).
    std::sort(solid_.begin(), solid_.end(), [](const Part& a, const Part& b) { return a.distance < b.distance; });
    std::sort(blended_.begin(), blended_.end(), [](const Part& a, const Part& b) { return a.distance > b.distance; });
}

void SceneRenderer::drawDepth(std::span<const Part> parts, const glm::mat4& viewProjection, RenderStats& stats) {
    depth_.use();
    glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const GpuMesh* bound = nullptr;
    for (const Part& p : parts) {
        if (p.mesh != bound) {
            p.mesh->bind();
            bound = p.mesh;
        }
        glUniformMatrix4fv(depthModel_, 1, GL_FALSE, glm::value_ptr(p.model));
        p.mesh->draw();
        ++stats.drawCalls;
    }
    current_ = nullptr;
}

void SceneRenderer::drawShadowMap(const glm::mat4& lightViewProjection, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_.framebuffer());
    glViewport(0, 0, shadowMap_.size(), shadowMap_.size());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);  // planes and open shapes cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    drawDepth(casters_, lightViewProjection, stats);
    stats.shadowCasters = static_cast<int>(casters_.size());
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::drawParts(std::span<const Part> parts, RenderStats& stats) {
    const GpuMesh* boundMesh = nullptr;
    GLuint boundTexture = 0;
    bool mirroredFaces = false;
    for (const Part& p : parts) {
        // A mirroring matrix (a negative scale) turns the winding round.
        const bool mirrored = glm::determinant(glm::mat3(p.model)) < 0.f;
        if (mirrored != mirroredFaces) {
            glFrontFace(mirrored ? GL_CCW : GL_CW);
            mirroredFaces = mirrored;
        }
        useLit(p.variant);
        const LitProgram& u = *current_;
        if (p.mesh != boundMesh) {
            p.mesh->bind();
            boundMesh = p.mesh;
        }
        const Material& m = p.renderer->material;
        if (p.texture && p.texture != boundTexture) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, p.texture);
            boundTexture = p.texture;
        }
        if (p.texture)
            glUniform4f(u.uvTransform, m.textureTiling.x, m.textureTiling.y, m.textureOffset.x, m.textureOffset.y);
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(p.model));
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(p.model));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(u.color, 1, glm::value_ptr(m.color));
        const glm::vec3 emissive = linear(m.emissive);
        glUniform3fv(u.emissive, 1, glm::value_ptr(emissive));
        glUniform1f(u.specular, m.specular);
        p.mesh->draw();
        ++stats.drawCalls;
        ++stats.partsDrawn;
    }
    if (mirroredFaces) glFrontFace(GL_CW);
}

void SceneRenderer::render(const RenderScene& scene, const Camera& camera, const Light* light, GLuint framebuffer,
                           glm::ivec2 size, int samples, const QualityLevel& quality, RenderStats& stats) {
    ++frame_;
    if (frame_ % 300 == 0) meshes_.dropUnused();
    const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
    const glm::mat4 viewProjection = camera.viewProjection(aspect);
    const Frustum frustum(viewProjection);
    const glm::vec3 eye = camera.transform().position();
    const LightValues lightInfo = lightValues(light);
    const int shadowMapSize = quality.shadowMapSize;
    const bool shadows = shadowMapSize > 1 && lightInfo.shadows && lightInfo.strength > 0.f;

    const float pixelsPerUnitAway = static_cast<float>(size.y) * 0.5f / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    collect(scene, frustum, eye, shadows, quality, pixelsPerUnitAway, stats);

    shadowMap_.configure(shadows ? shadowMapSize : 0);
    ShadowMap::Fit fit;
    if (shadows) {
        fit = ShadowMap::fit(camera, aspect, lightInfo.direction, lightInfo.distance, shadowMap_.size());
        drawShadowMap(fit.viewProjection, stats);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    const glm::vec4 clear = camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The world is left-handed: outward faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    FrameLighting& f = frameLighting_;
    f.viewProjection = viewProjection;
    f.lightViewProjection = fit.viewProjection;
    f.toLight = -lightInfo.direction;
    f.lightColor = lightInfo.color;
    f.ambientSky = lightInfo.ambient;
    f.ambientGround = lightInfo.ambient * glm::vec3(0.55f, 0.5f, 0.45f);
    f.eye = eye;
    f.shadow = {lightInfo.strength, 1.f / static_cast<float>(std::max(shadowMap_.size(), 1)),
                shadows ? fit.texelWorld / fit.depthRange : 0.f, 0.f};
    const glm::vec3 fogColor = linear(clear);
    const float fogDensity = quality.fog ? std::max(camera.fogDensity, 0.f) : 0.f;
    f.fog = {fogColor, fogDensity};
    frameVariant_ = (fogDensity > 0.f ? kFog : 0) | (shadows ? (quality.shadowTaps >= 4 ? kTaps4 : kTaps1) : 0) |
                    (quality.perPixelLighting ? 0 : kVertexLit);
    current_ = nullptr;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    glBindSampler(1, 0);
    glBindSampler(0, repeatSampler_.id());
    glActiveTexture(GL_TEXTURE0);

    // Depth first, then colour only where a part is the nearest: every visible pixel is shaded
    // once, whatever the order of the parts. Fragment shading is the frame's cost on software
    // renderers, and the extra depth-only geometry pass is cheap next to it.
    if (quality.depthPrepass) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        drawDepth(solid_, viewProjection, stats);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    // Cut-outs go in among the solid parts at the distance of the nearest one: what stands
    // behind a crowd (its stands, the hall) is then hidden by it before it is shaded.
    prepareBillboards(scene, camera, frustum);
    std::size_t nearSolids = solid_.size();
    if (cutoutCount_ > 0) {
        float nearest = billboardItems_[0].distance;
        for (std::size_t i = 1; i < cutoutCount_; ++i) nearest = std::min(nearest, billboardItems_[i].distance);
        nearest = std::sqrt(nearest);
        nearSolids = static_cast<std::size_t>(
            std::find_if(solid_.begin(), solid_.end(), [&](const Part& p) { return p.distance > nearest; }) - solid_.begin());
    }
    const std::span<const Part> solids(solid_);
    drawParts(solids.first(nearSolids), stats);
    drawBillboards(true, camera, viewProjection, fogDensity, samples, stats);
    current_ = nullptr;
    drawParts(solids.subspan(nearSolids), stats);
    if (!blended_.empty()) {
        current_ = nullptr;
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        drawParts(blended_, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    drawBillboards(false, camera, viewProjection, fogDensity, samples, stats);
    stats.billboardsDrawn = static_cast<int>(billboardItems_.size());
    glBindVertexArray(0);
    glBindSampler(0, 0);
}

void SceneRenderer::prepareBillboards(const RenderScene& scene, const Camera& camera, const Frustum& frustum) {
    const glm::vec3 eye = camera.transform().position();
    billboardItems_.clear();
    spriteBuffer_.clear();
    cutoutCount_ = 0;
    for (const Billboard* b : scene.billboards()) {
        if (b->isDestroyed() || b->color.a <= 0.f) continue;
        const glm::vec3 p = b->worldPosition();
        const glm::vec2 s = b->worldSize();
        if (!frustum.intersectsSphere(p, glm::length(s))) continue;
        const glm::vec3 d = p - eye;
        // A sprite at full alpha that covers (crowds, props) is drawn as a cut-out: its hidden
        // pixels are rejected by the depth test instead of being blended over one another. Its
        // fully opaque lower part, if it has one, is drawn solid, the cut-out only above it.
        const Texture& texture = sprites_.get(b->sprite);
        const std::optional<glm::vec4> share = texture.visibleShare().of(b->uvRect);
        if (!share) continue;  // nothing but empty texels
        const float distance = glm::dot(d, d);
        if (b->additive || b->color.a < 1.f) {
            billboardItems_.push_back({p, distance, &texture, *share, b, Sprite::Kind::Blended});
            continue;
        }
        const float solidFrom = texture.visibleShare().solidFrom(b->uvRect, *share);
        if (solidFrom < share->w) {
            billboardItems_.push_back({p, distance, &texture, {share->x, solidFrom, share->z, share->w}, b, Sprite::Kind::Solid});
            ++cutoutCount_;
        }
        if (solidFrom > share->y) {
            billboardItems_.push_back({p, distance, &texture, {share->x, share->y, share->z, solidFrom}, b, Sprite::Kind::Cutout});
            ++cutoutCount_;
        }
    }
    if (billboardItems_.empty()) return;
    // Solid parts first, then cut-outs, one sprite after another (one draw each), each near to
    // far; then the blended ones far to near, as blending needs.
    std::sort(billboardItems_.begin(), billboardItems_.end(), [](const Sprite& a, const Sprite& b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.kind == Sprite::Kind::Blended) return a.distance > b.distance;
        return a.texture != b.texture ? a.texture->id() < b.texture->id() : a.distance < b.distance;
    });

    const glm::vec3 camRight = camera.transform().right(), camUp = camera.transform().up();
    glm::vec3 flatRight(camRight.x, 0.f, camRight.z);
    flatRight = glm::dot(flatRight, flatRight) > 1e-6f ? glm::normalize(flatRight) : glm::vec3(1, 0, 0);
    for (const Sprite& s : billboardItems_) {
        const Billboard& b = *s.billboard;
        const glm::vec3 right = b.upright ? flatRight : camRight;
        const glm::vec3 up = b.upright ? glm::vec3(0, 1, 0) : camUp;
        const glm::vec2 size = b.worldSize();
        const glm::vec3 origin = s.position - right * (b.pivot.x * size.x) - up * (b.pivot.y * size.y);
        const glm::vec3 r = right * size.x, u = up * size.y;
        const glm::vec4 uv = b.uvRect;  // v runs down the image
        // Only the share of the frame that has visible texels: its left, top, right and
        // bottom as fractions of the frame, the quad's up running against the image's rows.
        const glm::vec4 f = s.share;
        const float u0 = uv.x + uv.z * f.x, u1 = uv.x + uv.z * f.z, v0 = uv.y + uv.w * f.y, v1 = uv.y + uv.w * f.w;
        const glm::vec3 left = r * f.x, rightSide = r * f.z, bottom = u * (1.f - f.w), top = u * (1.f - f.y);
        spriteBuffer_.push_back({origin + left + bottom, {u0, v1}, b.color});
        spriteBuffer_.push_back({origin + rightSide + bottom, {u1, v1}, b.color});
        spriteBuffer_.push_back({origin + rightSide + top, {u1, v0}, b.color});
        spriteBuffer_.push_back({origin + left + top, {u0, v0}, b.color});
    }

    glBindVertexArray(spriteVertexArray_.id());
    spriteVertices_.upload(spriteBuffer_.data(), spriteBuffer_.size() * sizeof(SpriteVertex));
    if (billboardItems_.size() > quadCapacity_) {
        quadCapacity_ = std::max<std::size_t>(billboardItems_.size() * 2, 256);
        std::vector<std::uint32_t> indices;
        indices.reserve(quadCapacity_ * 6);
        for (std::uint32_t q = 0; q < quadCapacity_; ++q)
            indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
}

void SceneRenderer::drawBillboards(bool cutouts, const Camera& camera, const glm::mat4& viewProjection,
                                   float fogDensity, int samples, RenderStats& stats) {
    const std::size_t begin = cutouts ? 0 : cutoutCount_;
    const std::size_t end = cutouts ? cutoutCount_ : billboardItems_.size();
    if (begin == end) return;
    glBindVertexArray(spriteVertexArray_.id());
    glBindSampler(0, clampSampler_.id());
    glDisable(GL_CULL_FACE);
    // Multisampled, a cut-out's alpha becomes its coverage: soft edges without sorting.
    const bool alphaToCoverage = cutouts && samples > 1;
    SpriteProgram& cutout = spriteProgram(false);
    const SpriteProgram* inUse = nullptr;
    if (!cutouts) {
        useSprites(cutout, camera, viewProjection, fogDensity);
        glUniform1f(cutout.alphaCut, 0.01f);
        inUse = &cutout;
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    }
    // One draw per run of the same texture, kind and blending, keeping the order.
    std::size_t runStart = begin;
    for (std::size_t i = begin + 1; i <= end; ++i) {
        const Sprite& first = billboardItems_[runStart];
        if (i < end && billboardItems_[i].texture == first.texture && billboardItems_[i].kind == first.kind &&
            billboardItems_[i].billboard->additive == first.billboard->additive)
            continue;
        const SpriteProgram& wanted = first.kind == Sprite::Kind::Solid ? spriteProgram(true) : cutout;
        if (inUse != &wanted) {  // the solid parts come first: at most one change
            useSprites(wanted, camera, viewProjection, fogDensity);
            if (&wanted == &cutout) {
                glUniform1f(cutout.alphaCut, alphaToCoverage ? 0.01f : 0.5f);
                if (alphaToCoverage) glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
            }
            inUse = &wanted;
        }
        if (!cutouts) {
            if (first.billboard->additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, first.texture->id());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((i - runStart) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(runStart * 6 * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        runStart = i;
    }
    if (alphaToCoverage) glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindSampler(0, repeatSampler_.id());
}

void SceneRenderer::useSprites(const SpriteProgram& program, const Camera& camera, const glm::mat4& viewProjection,
                               float fogDensity) {
    const glm::vec3 eye = camera.transform().position();
    program.program.use();
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform4f(program.fog, eye.x, eye.y, eye.z, fogDensity);
    glUniform3f(program.fogColor, camera.clearColor.r, camera.clearColor.g, camera.clearColor.b);
    glUniform1i(program.texture, 0);
}

}  // namespace engine
