"""Shared by the sprite generators: a PNG writer and a supersampling rasteriser.

Needs only the standard library.
"""
import os
import struct
import zlib

# Where the generated sprites go: the game's assets/sprites.
SPRITES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites"))


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples, top row first."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw.extend(bytes(max(0, min(255, int(round(c)))) for c in p))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(os.path.join(SPRITES, path), "wb") as f:
        f.write(png)


def supersample(width, height, shade, factor=4):
    """shade(x, y) -> (r, g, b, a) in 0..1 at a point in pixel units."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(factor):
                for sx in range(factor):
                    r, g, b, a = shade(x + (sx + 0.5) / factor, y + (sy + 0.5) / factor)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = factor * factor
            alpha = acc[3] / n
            if alpha > 0:
                row.append((acc[0] / acc[3] * 255, acc[1] / acc[3] * 255, acc[2] / acc[3] * 255, alpha * 255))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows
