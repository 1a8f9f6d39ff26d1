#!/usr/bin/env python3
"""Draws the on-screen fight controls: the stick's base and knob, and the four round action
buttons (punch, kick, jump, defend) with their icons.

Run: python3 tools/sprites/make_control_sprites.py (writes into assets/sprites).
Shapes are signed distances, drawn at 4x and averaged down for smooth edges, so the files
come out the same every time.
"""
import math

from spritecanvas import supersample, write_png


def render(size, shade, factor=4):
    """shade(u, v) -> (r, g, b, a) in 0..1, with u, v in -1..1 (v down)."""
    return supersample(size, size, lambda x, y: shade(x / size * 2 - 1, y / size * 2 - 1), factor)


# --- signed distances (negative inside) -------------------------------------------------

def circle(u, v, cx, cy, r):
    return math.hypot(u - cx, v - cy) - r


def capsule(u, v, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(u - (ax + t * dx), v - (ay + t * dy)) - r


def rounded_box(u, v, cx, cy, hw, hh, r):
    qx, qy = abs(u - cx) - hw + r, abs(v - cy) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def unite(*ds):
    return min(ds)


def over(base, colour, alpha):
    """colour over base, both (r, g, b, a)."""
    a = alpha + base[3] * (1 - alpha)
    if a <= 0:
        return (0, 0, 0, 0)
    mix = [(colour[i] * alpha + base[i] * base[3] * (1 - alpha)) / a for i in range(3)]
    return (*mix, a)


def coverage(d, soft=0.0):
    """1 inside, 0 outside; `soft` widens the edge (in u units) for glows."""
    if soft <= 0:
        return 1.0 if d <= 0 else 0.0
    return max(0.0, min(1.0, 0.5 - d / soft))


# --- the stick --------------------------------------------------------------------------

def stick_base():
    def shade(u, v):
        d = math.hypot(u, v)
        out = (0, 0, 0, 0)
        if d <= 0.98:
            # Smoked glass, a little lighter towards the rim.
            t = d / 0.98
            out = (0.06 + 0.05 * t, 0.08 + 0.06 * t, 0.16 + 0.08 * t, 0.42 + 0.12 * t)
        ring = abs(d - 0.9) - 0.045
        if ring <= 0:
            out = over(out, (0.85, 0.9, 1.0), 0.75)
        inner = abs(d - 0.52) - 0.012
        if inner <= 0:
            out = over(out, (0.8, 0.85, 1.0), 0.25)
        # Four chevrons pointing out, between the two rings.
        for ax, ay in ((0, -1), (1, 0), (0, 1), (-1, 0)):
            along = u * ax + v * ay
            across = abs(u * ay - v * ax)
            if 0.62 <= along <= 0.8 and across <= (0.8 - along) * 0.9:
                out = over(out, (0.9, 0.94, 1.0), 0.6)
        return out
    write_png("controls_stick_base.png", 256, 256, render(256, shade))


def stick_knob():
    def shade(u, v):
        d = math.hypot(u, v)
        out = (0, 0, 0, 0)
        shadow = circle(u, v, 0.04, 0.08, 0.9)
        if shadow <= 0.08:
            out = (0, 0, 0, 0.35 * coverage(shadow, 0.16))
        if d <= 0.86:
            # Lit from the top left: a soft dome.
            light = max(0.0, 1 - math.hypot(u + 0.35, v + 0.4) / 1.3)
            base = 0.55 + 0.4 * light
            out = (base * 0.88, base * 0.92, base, 1.0)
            if d >= 0.78:
                out = (0.32, 0.36, 0.46, 1.0)
            grip = abs(d - 0.45) - 0.025
            if grip <= 0:
                out = over(out, (0.35, 0.4, 0.55), 0.45)
        return out
    write_png("controls_stick_knob.png", 128, 128, render(128, shade))


# --- the buttons ------------------------------------------------------------------------

def fist(u, v):
    """A fist seen from the front: four fingers curled over the palm, the thumb across them."""
    fingers = unite(*(rounded_box(u, v, x, -0.12, 0.105, 0.27, 0.1) for x in (-0.32, -0.105, 0.105, 0.32)))
    thumb = capsule(u, v, -0.4, 0.14, 0.14, 0.14, 0.11)
    wrist = rounded_box(u, v, 0.0, 0.42, 0.27, 0.16, 0.06)
    body = unite(fingers, wrist, thumb)
    # Grooves between the fingers and around the thumb make the shape read as a hand.
    groove = min(abs(u - x) for x in (-0.2125, 0.0, 0.2125))
    if v < 0.02 and groove < 0.018 and v > -0.3:
        return 0.02
    if 0.0 < abs(thumb) < 0.03 and v < 0.2:
        return 0.02
    return body


def boot(u, v):
    """A kicking leg: the shin swung forward, the boot's sole leading, speed lines behind."""
    shin = capsule(u, v, -0.3, -0.52, 0.0, 0.06, 0.16)
    foot = capsule(u, v, 0.0, 0.08, 0.44, -0.02, 0.14)
    sole = capsule(u, v, 0.06, 0.2, 0.5, 0.08, 0.05)
    lines = unite(capsule(u, v, -0.62, -0.02, -0.36, -0.02, 0.035),
                  capsule(u, v, -0.58, 0.14, -0.3, 0.14, 0.035),
                  capsule(u, v, -0.54, 0.3, -0.22, 0.3, 0.035))
    return unite(shin, foot, sole, lines)


def chevrons(u, v):
    def chevron(cy):
        return unite(capsule(u, v, -0.38, cy + 0.3, 0.0, cy - 0.08, 0.09),
                     capsule(u, v, 0.38, cy + 0.3, 0.0, cy - 0.08, 0.09))
    return unite(chevron(-0.22), chevron(0.22))


def shield(u, v):
    # Flat top with round shoulders, sides curving into a point at the bottom.
    top, bottom = -0.5, 0.55
    if v < top - 0.1 or v > bottom:
        return 1.0
    t = (v - top) / (bottom - top)
    half = 0.44 * (1 - t ** 2.2) if t > 0 else 0.44
    side = abs(u) - half
    cap = rounded_box(u, v, 0, top + 0.08, 0.44, 0.08, 0.08) if v < top + 0.08 else -1.0
    outline = max(side, top - v, cap if v < top + 0.08 else -1.0)
    # A bright band down the middle, as on a heraldic shield.
    if outline < 0 and abs(u) < 0.05 and top + 0.06 < v < bottom - 0.2:
        return 0.02
    return outline


def button(name, icon, top, bottom, rim):
    def shade(u, v):
        d = math.hypot(u, v)
        out = (0, 0, 0, 0)
        shadow = circle(u, v, 0.0, 0.07, 0.9)
        if shadow <= 0.1:
            out = (0, 0, 0, 0.4 * coverage(shadow, 0.2))
        if d <= 0.9:
            t = (v + 0.9) / 1.8  # top to bottom
            out = tuple(top[i] * (1 - t) + bottom[i] * t for i in range(3)) + (1.0,)
            # A soft highlight across the upper half.
            gloss = circle(u, v, 0.0, -0.95, 1.05)
            if gloss <= 0 and d <= 0.8:
                out = over(out, (1, 1, 1), 0.16)
            if d >= 0.82:
                out = (*rim, 1.0)
            if 0.8 <= d <= 0.84:
                out = over(out, (1, 1, 1), 0.35)
            s = icon(u / 0.8, v / 0.8)
            if s <= 0.06:
                out = over(out, (0, 0, 0), 0.25 * coverage(s - 0.02, 0.08))
            if s <= 0:
                out = over(out, (1.0, 0.98, 0.94), 1.0)
        return out
    write_png(name, 192, 192, render(192, shade))


if __name__ == "__main__":
    stick_base()
    stick_knob()
    button("controls_button_punch.png", fist, (0.95, 0.36, 0.3), (0.68, 0.1, 0.1), (0.36, 0.04, 0.05))
    button("controls_button_kick.png", boot, (1.0, 0.66, 0.22), (0.82, 0.36, 0.04), (0.42, 0.17, 0.02))
    button("controls_button_jump.png", chevrons, (0.36, 0.85, 0.45), (0.08, 0.55, 0.22), (0.03, 0.26, 0.1))
    button("controls_button_defend.png", shield, (0.38, 0.62, 1.0), (0.12, 0.3, 0.78), (0.05, 0.12, 0.38))
