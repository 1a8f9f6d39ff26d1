/*
 * Turns a UI draw list into one vertex buffer and a list of runs, then replays the runs as GL draw
 * calls. prepare() chooses which kept pictures stand in for commands and lays out vertices for
 * both the pictures and the frame; draw() uploads them once and draws the pictures first, because
 * the frame's runs read them. The two share runs_, which pictureRuns_, islandRuns_ and
 * captureAfter_ divide by target and by moment, so draw() is only right for the list and size last
 * prepared.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/ShaderSources.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextLayout.h"

namespace engine {

UiRenderer::UiRenderer(GlApi api, SpriteCache& sprites, TextLayout& text, bool softwareRenderer)
    : sprites_(sprites),
      text_(text),
      program_("ui", api, shaders::uiVertex, shaders::uiFragment, "#define TEXTURED 1\n"),
      plainProgram_("ui plain", api, shaders::uiVertex, shaders::uiFragment, "#define TEXTURED 0\n"),
      atlasTexture_(Texture::coverageMask(text.atlas().size(), text.atlas().size())),
      sampler_(GlObject::create(GlKind::Sampler)),
      pictureSampler_(GlObject::create(GlKind::Sampler)),
      vertexArray_(GlObject::create(GlKind::VertexArray)),
      layers_(softwareRenderer),
      frozen_(softwareRenderer),
      still_(softwareRenderer) {
    screenSize_ = program_.uniform("u_screenSize");
    textureUniform_ = program_.uniform("u_texture");
    plainScreenSize_ = plainProgram_.uniform("u_screenSize");
    // Bilinear within the nearest mip level: half the reads of trilinear filtering, and UI
    // sprites are drawn near their own size.
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A picture is as large as the screen and is laid over it pixel for pixel, so the nearest
    // texel is the exact one and no filtering is needed.
    glSamplerParameteri(pictureSampler_.id(), GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(pictureSampler_.id(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(pictureSampler_.id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(pictureSampler_.id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindVertexArray(vertexArray_.id());
    // Each attribute pointer remembers the buffer bound to GL_ARRAY_BUFFER when it is set, so
    // vertices_ must be bound before them. draw() then binds only the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    buffer_.reserve(8192);
    runs_.reserve(128);
}

namespace {

// Looks at the first `count` vertices alone, so a caller can leave out a trailing partial
// triangle. A count of zero gives true.
bool opaqueColours(const std::vector<UiVertex>& vertices, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (vertices[i].color.a < 1.f) return false;
    return true;
}

// Two triangles making one axis-aligned rectangle over the whole screen.
bool fillsScreen(const std::vector<UiVertex>& v, glm::ivec2 size) {
    // Only a single quad can qualify: a fill cut into several quads is not recognised, and its
    // commands are drawn like the others.
    if (v.size() != 6) return false;
    glm::vec2 lo = v[0].position, hi = v[0].position;
    for (const UiVertex& p : v) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
    }
    // The comparison is exact, since lo and hi were taken from these same positions; a rotated or
    // skewed quad has a corner off the bounds and fails.
    for (const UiVertex& p : v)
        if ((p.position.x != lo.x && p.position.x != hi.x) || (p.position.y != lo.y && p.position.y != hi.y)) return false;
    // The two triangles must not share a side's corner pair the wrong way round: they cover
    // the rectangle when their areas add up to it.
    const auto area = [&](int i) {
        const glm::vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    };
    const float whole = (hi.x - lo.x) * (hi.y - lo.y);
    // A quad reaching past the screen's edges also passes. For an 800 by 600 quad each triangle
    // has area 240000, and their sum may differ from 480000 by 48 at most.
    return lo.x <= 0.f && lo.y <= 0.f && hi.x >= static_cast<float>(size.x) && hi.y >= static_cast<float>(size.y) &&
           std::abs(area(0) + area(3) - whole) <= whole * 1e-4f && area(0) > 0.f && area(3) > 0.f;
}

}  // namespace

// Makes a run of everything appended to buffer_ since `first`, so callers note the buffer's size
// before they append. The last run is lengthened instead when its state is the same and its
// vertices end where these begin.
void UiRenderer::addRun(GLuint texture, bool blended, std::size_t first, bool picture, bool premultiplied) {
    const std::size_t count = buffer_.size() - first;
    if (count == 0) return;
    // The last run may grow only if its index is at least mergeFloor_. After closeRuns() with 4
    // runs the floor is 4, so run 3 stays as it is and the next vertices start run 4.
    if (runs_.size() > mergeFloor_ && runs_.back().texture == texture && runs_.back().blended == blended &&
        runs_.back().picture == picture && runs_.back().premultiplied == premultiplied &&
        runs_.back().first + runs_.back().count == first)
        runs_.back().count += count;
    else
        runs_.push_back({texture, blended, picture, premultiplied, first, count});
}

// Searches from the end, so the first match is the topmost fill. The sprite is looked up last,
// only for a quad already known to fill the screen with opaque colours.
std::optional<std::size_t> UiRenderer::lastOpaqueFill(const UiDrawList& list, glm::ivec2 size) {
    const auto& commands = list.commands();
    for (std::size_t i = commands.size(); i-- > 0;) {
        const UiDrawCommand& c = commands[i];
        if (c.kind == UiDrawCommand::Kind::Triangles && fillsScreen(c.vertices, size) &&
            opaqueColours(c.vertices, c.vertices.size()) && sprites_.get(c.sprite).opaque())
            return i;
    }
    return std::nullopt;
}

// Unlike an opaque fill, the cover may be translucent: neither its colours nor its sprite are
// checked, so what lies beneath can still show through it.
std::optional<std::size_t> UiRenderer::lastFreezingCover(const UiDrawList& list, glm::ivec2 size) {
    const auto& commands = list.commands();
    for (std::size_t i = commands.size(); i-- > 0;) {
        const UiDrawCommand& c = commands[i];
        if (c.kind == UiDrawCommand::Kind::Triangles && c.freezesBelow && fillsScreen(c.vertices, size)) return i;
    }
    return std::nullopt;
}

// Appends the commands from `begin` up to but not including `end`, in list order; an equal pair
// adds nothing. It serves pictures and frame alike, and the caller separates their runs with
// closeRuns().
void UiRenderer::addCommands(const UiDrawList& list, std::size_t begin, std::size_t end) {
    const auto& commands = list.commands();
    for (std::size_t i = begin; i < end; ++i) {
        const UiDrawCommand& command = commands[i];
        const std::size_t first = buffer_.size();
        if (command.kind == UiDrawCommand::Kind::Text) {
            if (command.text.empty()) continue;
            text_.layout(command, buffer_);
            addRun(atlasTexture_.id(), true, first);
        } else {
            // Only whole triangles.
            const std::size_t n = command.vertices.size() / 3 * 3;
            const Texture& texture = sprites_.get(command.sprite);
            // With 8 vertices n is 8 / 3 * 3 = 6 and the last two are dropped. A partial triangle
            // would shift the grouping of every later triangle in a merged run.
            buffer_.insert(buffer_.end(), command.vertices.begin(), command.vertices.begin() + static_cast<std::ptrdiff_t>(n));
            // The white sprite becomes texture 0, which drawRuns() draws with the plain program.
            // Blending is left out only when both the texture and the vertex colours are opaque.
            addRun(&texture == &sprites_.white() ? 0u : texture.id(),
                   !(texture.opaque() && opaqueColours(command.vertices, n)), first);
        }
    }
}

// Needs size_ to be set already, as texture coordinates are window positions divided by it. On a
// 200 by 100 screen the point (50, 25) reads the picture at (0.25, 0.75). An island's copy is
// blended, since its picture has clear parts; other pictures replace what is there.
void UiRenderer::addCopy(GLuint texture, glm::vec2 lo, glm::vec2 hi, bool premultiplied) {
    const glm::vec2 s(size_);
    const glm::vec4 white(1.f);
    // The picture's rows run from the bottom, as the framebuffer drew them.
    const auto at = [&](glm::vec2 p) { return UiVertex{p, {p.x / s.x, 1.f - p.y / s.y}, white}; };
    const UiVertex topLeft = at(lo), topRight = at({hi.x, lo.y}), bottomRight = at(hi), bottomLeft = at({lo.x, hi.y});
    const std::size_t first = buffer_.size();
    for (const UiVertex& v : {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft}) buffer_.push_back(v);
    addRun(texture, premultiplied, first, true, premultiplied);
}

void UiRenderer::addPicture(GLuint texture) { addCopy(texture, glm::vec2(0.f), glm::vec2(size_), false); }

// Measures a command without drawing it: the bounds of its vertices, and its area weighted by
// shading cost. Without vertices it returns an empty reach of no cost, which cannot start an
// island.
UiStillLayers::Reach UiRenderer::reachOf(const UiDrawCommand& command) {
    // A plain colour reads no texture: about a third of a sprite's cost.
    constexpr float kPlainCost = 0.35f;
    UiStillLayers::Reach reach;
    const std::vector<UiVertex>* vertices = &command.vertices;
    if (command.kind == UiDrawCommand::Kind::Text) {
        // Text is laid out into scratch_ rather than buffer_, because anything appended to buffer_
        // would be taken up by the next run.
        scratch_.clear();
        text_.layout(command, scratch_);
        vertices = &scratch_;
    }
    if (vertices->empty()) return reach;
    reach.min = reach.max = vertices->front().position;
    for (const UiVertex& v : *vertices) {
        reach.min = glm::min(reach.min, v.position);
        reach.max = glm::max(reach.max, v.position);
    }
    if (command.kind == UiDrawCommand::Kind::Text) {
        for (std::size_t i = 0; i + 2 < scratch_.size(); i += 6) {  // each glyph a quad of two triangles
            // Counts on a glyph's third vertex lying opposite its first. A 10 by 12 glyph adds
            // 120, so the gaps between glyphs cost nothing although they lie within the bounds.
            const glm::vec2 extent = scratch_[i + 2].position - scratch_[i].position;
            reach.cost += std::abs(extent.x * extent.y);
        }
    } else {
        const glm::vec2 extent = reach.max - reach.min;
        reach.plain = command.sprite.empty();
        // A 40 by 20 quad costs 800 with a sprite and 280 in a plain colour.
        reach.cost = extent.x * extent.y * (reach.plain ? kPlainCost : 1.f);
    }
    return reach;
}

// Puts the runs that redraw island pictures at the front of runs_, then the frame's own runs with
// islands replaced by copies. Commands between islands keep their place in the list, so what
// overlaps is still layered in the right order.
void UiRenderer::addWithStillLayers(const UiDrawList& list) {
    const auto& islands =
        still_.plan(list, size_, [&](std::size_t i) { return reachOf(list.commands()[i]); });
    // Points into still_, whose next plan() or drop() empties the vector. draw() reads it, so
    // neither may come between prepare() and draw().
    islands_ = &islands;
    // The islands drawn again come first, each into its picture.
    for (std::size_t k = 0; k < islands.size(); ++k) {
        if (!islands[k].redraw) continue;
        const std::size_t first = runs_.size();
        addCommands(list, islands[k].begin, islands[k].end);
        // Without this, the next island's first command could join this island's last run and be
        // drawn into the wrong picture.
        closeRuns();
        islandRedraws_.push_back({k, first, runs_.size()});
    }
    islandRuns_ = runs_.size();
    std::size_t next = 0;
    for (const UiStillLayers::Island& island : islands) {
        addCommands(list, next, island.begin);
        // Such an island's commands are laid out twice this frame: once above for its picture, and
        // here for the frame, because the picture's copy is not yet ready to show.
        if (still_.drawnDirectly(island)) {
            addCommands(list, island.begin, island.end);
            next = island.end;
            continue;
        }
        for (std::size_t i = island.firstCopy; i < island.endCopy; ++i) {
            const UiStillLayers::Rect& copy = still_.copies()[i];
            addCopy(still_.texture(island.layer), glm::vec2(copy.min), glm::vec2(copy.max), true);
        }
        next = island.end;
    }
    addCommands(list, next, list.commands().size());
}

// Picks one of three ways to show the list: over the live 3D view with still islands, as a capture
// frame that fills the frozen view's pictures, or from an opaque fill or frozen picture that hides
// the 3D view. Everything left from the last frame is reset first, as draw() tells the cases apart
// by these fields.
void UiRenderer::prepare(const UiDrawList& list, glm::ivec2 size) {
    // Nothing of this frame is drawn yet: the copies wait for nothing.
    still_.publishRedrawn();
    buffer_.clear();
    runs_.clear();
    mergeFloor_ = 0;
    pictureRuns_ = 0;
    islandRuns_ = 0;
    islandRedraws_.clear();
    islands_ = nullptr;
    captureAfter_.reset();
    captureScene_ = false;
    size_ = size;
    const std::size_t end = list.commands().size();
    const std::optional<std::size_t> opaqueFill = lastOpaqueFill(list, size);
    // Beneath an opaque fill nothing shows at all, and its still layers are the layer cache's.
    const std::optional<std::size_t> cover = opaqueFill ? std::nullopt : lastFreezingCover(list, size);
    const UiFrozenView::Use frozen = frozen_.plan(list, cover, size);
    coversScreen_ = opaqueFill.has_value() || frozen == UiFrozenView::Use::Picture || frozen == UiFrozenView::Use::Redraw;
    text_.beginFrame();
    if (!coversScreen_ && frozen == UiFrozenView::Use::None) {
        layers_.plan(list, 0, false, size);
        addWithStillLayers(list);
        return;
    }
    // The islands are forgotten while another way is used, so when the live view returns their
    // commands must again stay unchanged for a few frames before they are kept.
    still_.drop();
    if (frozen == UiFrozenView::Use::Capture) {
        // Drawn as usual over the 3D view; the view is kept before the UI is drawn, and the
        // picture before the cover is.
        layers_.plan(list, 0, false, size);
        captureScene_ = true;
        addCommands(list, 0, *cover);
        captureAfter_ = runs_.size();
        // Keeps the cover from joining a run beneath it, which would draw it before the capture
        // and put it in the kept picture.
        closeRuns();
        addCommands(list, *cover, end);
        return;
    }
    // The layers that stay the same start from an opaque fill or from a frozen picture: the
    // kept 3D view under the UI beneath the cover, or the picture of all that under the cover.
    const Base base = frozen == UiFrozenView::Use::Redraw  ? Base::FrozenScene
                      : frozen == UiFrozenView::Use::Picture ? Base::FrozenPicture
                                                              : Base::OpaqueFill;
    // The cached picture contains its base, so after a change of base it would show the wrong
    // background even if the commands were the same.
    if (base != layerBase_) layers_.drop();
    layerBase_ = base;
    const GLuint baseTexture = base == Base::FrozenScene     ? frozen_.sceneTexture()
                               : base == Base::FrozenPicture ? frozen_.texture()
                                                             : 0u;
    // A frozen picture already holds all that is under the cover, so drawing starts at the cover;
    // over the kept 3D view every command is still needed, from 0.
    const std::size_t start = base == Base::FrozenPicture ? *cover : base == Base::FrozenScene ? 0 : *opaqueFill;
    UiLayerCache::Plan plan = layers_.plan(list, start, true, size);
    // Under a cover the picture is kept of what lies beneath it alone, the cached layers
    // included. They end before the command beneath it that changed, or there would be no
    // redraw; should they not, they are not used.
    if (base == Base::FrozenScene && plan.cached > *cover) {
        layers_.drop();
        plan = {};
    }
    if (plan.redraw) {
        layers_.bindForRedraw(size);  // makes the picture before its quad is laid out
        if (baseTexture) addPicture(baseTexture);
        // plan.cached counts commands from `start`: with start 5 and cached 3, commands 5 to 7 go
        // into the picture and the frame goes on from 8.
        addCommands(list, start, start + plan.cached);
        pictureRuns_ = runs_.size();
        closeRuns();
    }
    // The cached picture was drawn over the base, so the base is added by itself only when no
    // layers are cached.
    if (plan.cached > 0) addPicture(layers_.texture());
    else if (baseTexture) addPicture(baseTexture);
    if (base != Base::FrozenScene) {
        addCommands(list, start + plan.cached, end);
        return;
    }
    addCommands(list, plan.cached, *cover);
    if (frozen_.keepsPicture()) {
        captureAfter_ = runs_.size();
        closeRuns();
    }
    addCommands(list, *cover, end);
}

// Draws runs from `begin` up to `end`, changing GL state only where a run differs from the one
// before. The local flags mirror the GL state, so they must agree with it on entry: the ordinary
// blend function set and the textured program in use.
void UiRenderer::drawRuns(std::size_t begin, std::size_t end, int& drawCalls, bool intoIsland) {
    bool blending = intoIsland, textured = true, premultiplied = false;
    if (intoIsland) {
        // Colour times alpha over a clear picture, and the alphas of the layers combined.
        glEnable(GL_BLEND);
        // White at alpha 0.5 over clear leaves colour 0.5 and alpha 0.5; laid over the frame it
        // gives 0.5 plus half the frame, as drawing it directly would. A second such layer raises
        // the alpha to 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    program_.use();
    for (std::size_t i = begin; i < end; ++i) {
        const Run& run = runs_[i];
        if (run.premultiplied != premultiplied) {
            premultiplied = run.premultiplied;
            if (premultiplied) glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        }
        // Within an island blending stays on for opaque runs too; at alpha 1 they replace what is
        // beneath and store full alpha.
        if (run.blended != blending && !intoIsland) {
            if (run.blended) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
            blending = run.blended;
        }
        if ((run.texture != 0) != textured) {
            textured = run.texture != 0;
            if (textured) program_.use();
            else plainProgram_.use();
        }
        if (run.texture) {
            glBindTexture(GL_TEXTURE_2D, run.texture);
            glBindSampler(0, run.picture ? pictureSampler_.id() : sampler_.id());
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++drawCalls;
    }
    glDisable(GL_BLEND);
    // Puts back the ordinary blend function, which the next call takes to be set because its
    // `premultiplied` flag starts as false.
    if (intoIsland || premultiplied) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// Expects `framebuffer` to be bound already: it is bound here only after a picture was drawn, and
// prepare() may have bound a picture's own. The result counts all prepared triangles, those drawn
// into pictures included.
int UiRenderer::draw(GLuint framebuffer, int& drawCalls) {
    if (buffer_.empty()) return 0;

    GlyphAtlas& atlas = text_.atlas();
    // Laying out text in prepare() can add glyphs to the atlas, so the changed rows must reach the
    // texture before any run samples them.
    if (atlas.dirty()) {
        atlasTexture_.uploadMaskRows(atlas.dirtyBegin(), atlas.dirtyEnd() - atlas.dirtyBegin(), atlas.pixels());
        atlas.markClean();
    }

    glViewport(0, 0, size_.x, size_.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Alpha is kept opaque in the frame so screenshots show what the window shows.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    plainProgram_.use();
    glUniform2f(plainScreenSize_, static_cast<float>(size_.x), static_cast<float>(size_.y));
    program_.use();
    glUniform2f(screenSize_, static_cast<float>(size_.x), static_cast<float>(size_.y));
    glUniform1i(textureUniform_, 0);
    glBindVertexArray(vertexArray_.id());
    // One upload serves every target, since the runs for pictures and frame index the same buffer.
    vertices_.upload(buffer_.data(), buffer_.size() * sizeof(UiVertex));
    glActiveTexture(GL_TEXTURE0);
    if (pictureRuns_ > 0) {
        layers_.bindForRedraw(size_);
        drawRuns(0, pictureRuns_, drawCalls);
        layers_.finishRedraw();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    if (!islandRedraws_.empty()) {
        for (const IslandRedraw& redraw : islandRedraws_) {
            const UiStillLayers::Island& island = (*islands_)[redraw.island];
            still_.beginRedraw(island);
            drawRuns(redraw.firstRun, redraw.endRun, drawCalls, true);
            still_.endRedraw(island);
        }
        // beginRedraw() leaves the scissor test on; without this the frame would be cut to the
        // last island's rectangle.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    if (islandRuns_ > 0) {
        drawRuns(islandRuns_, runs_.size(), drawCalls);
    } else if (captureAfter_) {
        // The 3D view has to be kept before the first UI run, and the picture at captureAfter_,
        // when all beneath the cover is drawn but the cover is not.
        if (captureScene_) frozen_.captureScene(framebuffer, size_);
        drawRuns(pictureRuns_, *captureAfter_, drawCalls);
        frozen_.capture(framebuffer, size_);
        drawRuns(*captureAfter_, runs_.size(), drawCalls);
    } else {
        drawRuns(pictureRuns_, runs_.size(), drawCalls);
    }
    glBindVertexArray(0);
    glBindSampler(0, 0);
    return static_cast<int>(buffer_.size() / 3);
}

}  // namespace engine
