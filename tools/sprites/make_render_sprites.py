#!/usr/bin/env python3
"""Draws the renderer's shared sprites: crowd sheet, hit spark, dust puff, ring canvas.

Run: python3 tools/sprites/make_render_sprites.py (writes into assets/sprites).
Shapes are drawn at 4x and averaged down for smooth edges; the noise is seeded, so the
files come out the same every time.
"""
import math
import random

from spritecanvas import supersample, write_png


def inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def inside_capsule(x, y, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    px, py = ax + t * dx, ay + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= r * r


def crowd_sheet():
    """4 x 2 spectators, 64 x 96 each: heads and shoulders over the seat row, some cheering."""
    cell_w, cell_h, cols, rows = 64, 96, 4, 2
    shirts = [(0.85, 0.2, 0.2), (0.2, 0.35, 0.85), (0.95, 0.8, 0.2), (0.25, 0.7, 0.35),
              (0.9, 0.9, 0.9), (0.55, 0.3, 0.7), (0.95, 0.5, 0.15), (0.3, 0.3, 0.35)]
    skins = [(0.95, 0.8, 0.65), (0.75, 0.55, 0.4), (0.5, 0.35, 0.25), (0.9, 0.7, 0.55)]
    hair = [(0.15, 0.1, 0.05), (0.35, 0.2, 0.1), (0.05, 0.05, 0.05), (0.7, 0.55, 0.3)]

    def person(i):
        shirt, skin, top = shirts[i], skins[i % 4], hair[(i * 3) % 4]
        cheering = i % 3 == 0
        waving = i % 3 == 1

        def shade(x, y):
            cx = 32
            # arms first, under the torso
            if cheering and (inside_capsule(x, y, cx - 16, 58, cx - 22, 22, 5) or inside_capsule(x, y, cx + 16, 58, cx + 22, 22, 5)):
                return (*skin, 1.0) if y < 30 else (*shirt, 1.0)
            if waving and inside_capsule(x, y, cx + 16, 58, cx + 26, 26, 5):
                return (*skin, 1.0) if y < 34 else (*shirt, 1.0)
            if inside_capsule(x, y, cx - 8, 64, cx + 8, 64, 17) and y >= 50:
                shadeFactor = 0.8 + 0.2 * (1 - abs(x - cx) / 24)
                return (shirt[0] * shadeFactor, shirt[1] * shadeFactor, shirt[2] * shadeFactor, 1.0)
            if y >= 80:
                return (*shirt, 1.0) if abs(x - cx) < 24 else (0, 0, 0, 0)
            if inside_ellipse(x, y, cx, 38, 10, 12):
                if y < 31 or (y < 36 and abs(x - cx) > 8):
                    return (*top, 1.0)
                return (*skin, 1.0)
            if inside_capsule(x, y, cx, 46, cx, 54, 5):
                return (skin[0] * 0.85, skin[1] * 0.85, skin[2] * 0.85, 1.0)
            return (0, 0, 0, 0)

        return supersample(cell_w, cell_h, shade)

    cells = [person(i) for i in range(cols * rows)]
    sheet = []
    for r in range(rows):
        for y in range(cell_h):
            row = []
            for c in range(cols):
                row.extend(cells[r * cols + c][y])
            sheet.append(row)
    write_png("crowd.png", cell_w * cols, cell_h * rows, sheet)


def radial(name, size, colour, falloff):
    def shade(x, y):
        d = math.hypot(x - size / 2, y - size / 2) / (size / 2)
        return (*colour, max(0.0, 1.0 - d) ** falloff)
    write_png(name, size, size, supersample(size, size, shade, 2))


def spark():
    """A white-hot star for hits: a bright core and four soft rays."""
    size = 64

    def shade(x, y):
        dx, dy = (x - 32) / 32, (y - 32) / 32
        d = math.hypot(dx, dy)
        core = max(0.0, 1.0 - d * 2.2) ** 1.5
        rays = max(0.0, 1.0 - d) ** 2 * (max(0.0, 1 - abs(dx) * 8) + max(0.0, 1 - abs(dy) * 8))
        a = min(1.0, core + rays * 0.8)
        return (1.0, 0.95 - 0.25 * d, 0.7 - 0.5 * d, a)
    write_png("spark.png", size, size, supersample(size, size, shade, 2))


def ring_canvas():
    """Canvas for the ring floor: a woven grey-white cloth, tiles without seams."""
    size = 128
    rng = random.Random(7)
    noise = [[rng.random() for _ in range(size)] for _ in range(size)]
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            weave = 0.5 + 0.5 * math.sin(x * math.pi / 2) * math.sin(y * math.pi / 2)
            n = (noise[y][x] + noise[(y + 1) % size][x] + noise[y][(x + 1) % size]) / 3
            v = 0.82 + 0.08 * weave + 0.08 * (n - 0.5)
            row.append((v * 255, v * 252, v * 245, 255))
        rows.append(row)
    write_png("ring_canvas.png", size, size, rows)


if __name__ == "__main__":
    crowd_sheet()
    spark()
    radial("dust.png", 64, (0.8, 0.75, 0.68), 2.0)
    ring_canvas()
