#pragma once
// A floating-point RGBA canvas that shapes are painted onto with anti-aliased edges.
// Shapes are signed distance functions in pixels (negative inside); paints give the colour
// at a point, so gradients and patterns come for free.
#include <filesystem>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace spritegen {

using Colour = glm::vec4;  // straight alpha, 0..1
using Sdf = std::function<float(glm::vec2)>;
using Paint = std::function<Colour(glm::vec2)>;

Colour hex(unsigned rgb, float alpha = 1.f);
Colour mix(const Colour& a, const Colour& b, float t);
Colour withAlpha(Colour c, float alpha);
Colour shade(const Colour& c, float factor);  // factor > 1 lightens towards white

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    glm::vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    glm::vec2 centre() const { return size() * 0.5f; }

    // Paints `paint` wherever `shape` is inside, with an edge `feather` pixels soft.
    void fill(const Sdf& shape, const Paint& paint, float feather = 1.f);
    void fill(const Sdf& shape, const Colour& colour, float feather = 1.f);
    // A soft shadow or glow: the shape blurred by `radius` pixels (cheap: distance falloff).
    void glow(const Sdf& shape, const Colour& colour, float radius);
    // The same, visiting only the pixels of `area` (left, top, right, bottom; clamped to the
    // canvas): many small shapes on a large canvas, and nothing painted outside the area.
    void fill(const Sdf& shape, const Paint& paint, float feather, glm::ivec4 area);
    void fill(const Sdf& shape, const Colour& colour, float feather, glm::ivec4 area);
    void glow(const Sdf& shape, const Colour& colour, float radius, glm::ivec4 area);

    Colour at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // Writes an 8-bit RGBA PNG. Fully transparent pixels take the colour of their nearest
    // painted neighbour so that filtered edges do not darken.
    void savePng(const std::filesystem::path& file) const;

private:
    void blend(int x, int y, const Colour& c);
    glm::ivec4 clamped(glm::ivec4 area) const;
    glm::ivec4 whole() const { return {0, 0, width_, height_}; }
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

// --- shapes (pixel coordinates, y down) ---
Sdf box(glm::vec2 centre, glm::vec2 halfSize, float radius = 0.f);
Sdf circle(glm::vec2 centre, float radius);
Sdf ring(glm::vec2 centre, float radius, float halfThickness);
Sdf segment(glm::vec2 a, glm::vec2 b, float halfThickness);
Sdf polygon(std::vector<glm::vec2> points);
// An arc of a ring from angle a0 to a1 (radians, 0 = +x, growing clockwise on screen).
Sdf arc(glm::vec2 centre, float radius, float halfThickness, float a0, float a1);
Sdf star(glm::vec2 centre, float outer, float inner, int points, float rotation = 0.f);
Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
Sdf grow(Sdf a, float by);

// --- paints ---
Paint solid(Colour c);
Paint vertical(Colour top, Colour bottom, float y0, float y1);
Paint horizontal(Colour left, Colour right, float x0, float x1);
Paint radial(Colour inner, Colour outer, glm::vec2 centre, float radius);

}  // namespace spritegen
