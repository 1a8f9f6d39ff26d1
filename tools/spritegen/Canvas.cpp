/*
 * Draws antialiased shapes into a float RGBA image and saves it as PNG. A shape is a function
 * giving the signed distance from a point to its edge, negative inside, and a paint is a function
 * giving the colour at a point. Filling and glowing evaluate these at pixel centres, turn distance
 * into alpha and composite the result over what is already there, so the order of calls decides
 * what ends up on top. Shapes combine by wrapping one function in another, and nothing is
 * rasterised until a canvas call uses them.
 */
#include "tools/spritegen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <stb_image_write.h>

namespace spritegen {

// Takes 0xRRGGBB: 0x2f6fd0 gives 47, 111 and 208 over 255, about 0.18, 0.44 and 0.82. Alpha is not
// part of the number.
Colour hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
            static_cast<float>(rgb & 0xff) / 255.f, alpha};
}

// Blends alpha as well as colour. The clamp makes gradients hold their end colours beyond their
// range.
Colour mix(const Colour& a, const Colour& b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

Colour withAlpha(Colour c, float alpha) {
    c.a = alpha;
    return c;
}

// Below 1 the colour is multiplied towards black; above 1 it is mixed towards white, so 1.08 moves
// it 8 % of the way and 2 or more gives pure white. Alpha is kept in both cases.
Colour shade(const Colour& c, float factor) {
    if (factor >= 1.f) return mix(c, Colour(1.f, 1.f, 1.f, c.a), factor - 1.f);
    return Colour(glm::vec3(c) * factor, c.a);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), Colour(0.f)) {}

// Source-over compositing with colour not premultiplied by alpha. Alpha 0.5 over alpha 0.5 gives
// 0.75, with the new colour weighing two thirds. The index is not checked here; callers stay
// inside the canvas through clamped.
void Canvas::blend(int x, int y, const Colour& c) {
    Colour& d = pixels_[static_cast<std::size_t>(y * width_ + x)];
    const float a = c.a + d.a * (1.f - c.a);
    // Also prevents the division by zero below when both colours are fully transparent.
    if (a <= 0.f) return;
    const glm::vec3 rgb = (glm::vec3(c) * c.a + glm::vec3(d) * d.a * (1.f - c.a)) / a;
    d = Colour(rgb, a);
}

// The area is left, top, right, bottom, with the last two exclusive. One wholly off the canvas
// ends up with no pixels to loop over.
glm::ivec4 Canvas::clamped(glm::ivec4 area) const {
    return {std::max(area.x, 0), std::max(area.y, 0), std::min(area.z, width_), std::min(area.w, height_)};
}

void Canvas::fill(const Sdf& shape, const Paint& paint, float feather) { fill(shape, paint, feather, whole()); }

void Canvas::fill(const Sdf& shape, const Colour& colour, float feather) { fill(shape, solid(colour), feather, whole()); }

void Canvas::fill(const Sdf& shape, const Colour& colour, float feather, glm::ivec4 area) {
    fill(shape, solid(colour), feather, area);
}

void Canvas::fill(const Sdf& shape, const Paint& paint, float feather, glm::ivec4 area) {
    const glm::ivec4 a = clamped(area);
    for (int y = a.y; y < a.w; ++y)
        for (int x = a.x; x < a.z; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float d = shape(p);
            // Coverage is one half on the edge and runs from 1 to 0 across a band as wide as
            // feather: with 6, from 3 pixels inside to 3 outside. Feather must be greater than 0.
            const float coverage = std::clamp(0.5f - d / feather, 0.f, 1.f);
            if (coverage <= 0.f) continue;
            Colour c = paint(p);
            c.a *= coverage;
            blend(x, y, c);
        }
}

void Canvas::glow(const Sdf& shape, const Colour& colour, float radius) { glow(shape, colour, radius, whole()); }

void Canvas::glow(const Sdf& shape, const Colour& colour, float radius, glm::ivec4 area) {
    const glm::ivec4 a = clamped(area);
    for (int y = a.y; y < a.w; ++y)
        for (int x = a.x; x < a.z; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Distances inside count as 0, so the shape itself gets the full colour and only its
            // surroundings fade.
            const float d = std::max(shape(p), 0.f);
            if (d >= radius) continue;
            const float t = 1.f - d / radius;
            Colour c = colour;
            // The fade is quadratic: 5 pixels out with a radius of 10, a quarter of the alpha
            // remains.
            c.a *= t * t;
            blend(x, y, c);
        }
}

void Canvas::savePng(const std::filesystem::path& file) const {
    std::vector<Colour> out = pixels_;
    // Bleed colour into the transparent area a few pixels deep (mipmaps sample it).
    for (int pass = 0; pass < 8; ++pass) {
        // Each pass reads out and writes next, so colour moves exactly one pixel per pass,
        // whatever the scan order.
        std::vector<Colour> next = out;
        bool changed = false;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                Colour& c = next[static_cast<std::size_t>(y * width_ + x)];
                // Visible pixels and those already given a colour are left alone. Transparent
                // black counts as not yet coloured.
                if (out[static_cast<std::size_t>(y * width_ + x)].a > 0.f || c.r + c.g + c.b > 0.f) continue;
                glm::vec3 sum(0.f);
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        const Colour& o = out[static_cast<std::size_t>(ny * width_ + nx)];
                        if (o.a > 0.f || o.r + o.g + o.b > 0.f) {
                            sum += glm::vec3(o);
                            ++n;
                        }
                    }
                if (n > 0) {
                    // Alpha stays 0, so the picture looks the same; only the hidden colour
                    // changes.
                    c = Colour(sum / static_cast<float>(n), 0.f);
                    changed = true;
                }
            }
        out.swap(next);
        // An image with no transparent pixels left to colour stops after the first pass.
        if (!changed) break;
    }
    std::vector<unsigned char> bytes(out.size() * 4);
    for (std::size_t i = 0; i < out.size(); ++i)
        for (int k = 0; k < 4; ++k)
            bytes[i * 4 + static_cast<std::size_t>(k)] =
                static_cast<unsigned char>(std::lround(std::clamp(out[i][k], 0.f, 1.f) * 255.f));
    std::filesystem::create_directories(file.parent_path());
    // The last argument is the row length in bytes, four per pixel without padding. stb returns 0
    // on failure.
    if (!stbi_write_png(file.string().c_str(), width_, height_, 4, bytes.data(), width_ * 4))
        throw std::runtime_error("cannot write " + file.string());
}

// ---------------------------------------------------------------- shapes

Sdf box(glm::vec2 centre, glm::vec2 halfSize, float radius) {
    return [=](glm::vec2 p) {
        // The box is shrunk by radius and the result grown back, so rounding stays within
        // halfSize. For half size 10 and radius 2, a point 12 to the right of the centre has q =
        // (4, -6) and distance 4 - 2 = 2.
        const glm::vec2 q = glm::abs(p - centre) - halfSize + radius;
        return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
    };
}

Sdf circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Sdf ring(glm::vec2 centre, float radius, float halfThickness) {
    return [=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfThickness; };
}

Sdf segment(glm::vec2 a, glm::vec2 b, float halfThickness) {
    return [=](glm::vec2 p) {
        const glm::vec2 pa = p - a, ba = b - a;
        // Clamping to the ends makes the caps round. The end points must differ, or this divides
        // by zero.
        const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
        return glm::length(pa - ba * h) - halfThickness;
    };
}

// Needs at least one point, and neighbouring points, including last and first, must differ because
// each edge length is a divisor.
Sdf polygon(std::vector<glm::vec2> v) {
    return [v = std::move(v)](glm::vec2 p) {
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1.f;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const glm::vec2 e = v[j] - v[i];
            const glm::vec2 w = p - v[i];
            const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
            d = std::min(d, glm::dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            // The sign flips for every edge crossed on one side of p, so an odd count means inside
            // and the winding direction does not matter.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

// Angles are in radians with a0 no greater than a1. Past the ends the distance to the nearer end
// point is used, which rounds the caps.
Sdf arc(glm::vec2 centre, float radius, float halfThickness, float a0, float a1) {
    const glm::vec2 e0 = centre + radius * glm::vec2(std::cos(a0), std::sin(a0));
    const glm::vec2 e1 = centre + radius * glm::vec2(std::cos(a1), std::sin(a1));
    return [=](glm::vec2 p) {
        const glm::vec2 q = p - centre;
        // atan2 gives -π to π, so the angle is turned by whole circles until it lies within one
        // turn after a0. With a0 = 3 and a1 = 4, -2.5 becomes 3.78 and falls on the arc.
        float a = std::atan2(q.y, q.x);
        const float twoPi = 6.2831853f;
        while (a < a0) a += twoPi;
        while (a > a0 + twoPi) a -= twoPi;
        if (a <= a1) return std::abs(glm::length(q) - radius) - halfThickness;
        return std::min(glm::length(p - e0), glm::length(p - e1)) - halfThickness;
    };
}

Sdf star(glm::vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<glm::vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and inner corners alternate, 36 degrees apart for five points. The quarter turn
        // subtracted puts the first tip straight up, since y grows downwards.
        const float a = rotation - 1.5707963f + static_cast<float>(i) * 3.1415926f / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return polygon(std::move(v));
}

Sdf unite(Sdf a, Sdf b) {
    return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}
Sdf subtract(Sdf a, Sdf b) {
    // Negating b swaps its inside and outside, so the maximum is negative only inside a and
    // outside b.
    return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}
Sdf intersect(Sdf a, Sdf b) {
    return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}
Sdf grow(Sdf a, float by) {
    // Moves the edge outwards by the given distance: a circle of radius 10 grown by 3 has radius
    // 13, and a negative value shrinks it.
    return [=](glm::vec2 p) { return a(p) - by; };
}

// ---------------------------------------------------------------- paints

Paint solid(Colour c) {
    return [=](glm::vec2) { return c; };
}
Paint vertical(Colour top, Colour bottom, float y0, float y1) {
    // From 0 to 128, y = 32 takes a quarter of bottom. y0 and y1 must differ.
    return [=](glm::vec2 p) { return mix(top, bottom, (p.y - y0) / (y1 - y0)); };
}
Paint horizontal(Colour left, Colour right, float x0, float x1) {
    return [=](glm::vec2 p) { return mix(left, right, (p.x - x0) / (x1 - x0)); };
}
Paint radial(Colour inner, Colour outer, glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return mix(inner, outer, glm::length(p - centre) / radius); };
}

}  // namespace spritegen
