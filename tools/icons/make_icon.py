#!/usr/bin/env python3
"""Draws the program's icon (a blue rounded square with a white "V") and writes it as a Windows
.ico with the sizes the shell asks for: 16, 20, 24, 32, 40, 48 and 64 as 32-bit bitmaps, 256 as PNG.
Shapes are drawn from their distance fields, so each size is sharp without supersampling.

Usage: make_icon.py OUT.ico
"""
import math
import struct
import sys
import zlib

BLUE = (0x2D, 0x6C, 0xDF)
WHITE = (0xFF, 0xFF, 0xFF)
SIZES = (16, 20, 24, 32, 40, 48, 64, 256)


def rounded_square_distance(x, y, size):
    """Signed distance (pixels) from the square's edge; negative inside."""
    inset = size * 0.03
    radius = size * 0.22
    half = size / 2 - inset
    cx = cy = size / 2
    qx = abs(x - cx) - (half - radius)
    qy = abs(y - cy) - (half - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def v_distance(x, y, size):
    """Signed distance from the stroke of the letter V."""
    stroke = max(1.6, size * 0.14)
    top, bottom = size * 0.27, size * 0.75
    left, right, middle = size * 0.27, size * 0.73, size * 0.5
    d = min(segment_distance(x, y, left, top, middle, bottom),
            segment_distance(x, y, right, top, middle, bottom))
    return d - stroke / 2


def coverage(distance):
    return max(0.0, min(1.0, 0.5 - distance))


def pixels(size):
    """Rows top to bottom of (r, g, b, a) tuples, straight (not premultiplied) alpha."""
    rows = []
    for j in range(size):
        row = []
        for i in range(size):
            x, y = i + 0.5, j + 0.5
            body = coverage(rounded_square_distance(x, y, size))
            letter = coverage(v_distance(x, y, size)) * body
            colour = tuple(round(b * (1 - letter) + w * letter) for b, w in zip(BLUE, WHITE))
            row.append(colour + (round(255 * body),))
        rows.append(row)
    return rows


def bitmap_entry(size, rows):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytes(mask_stride * size)  # all opaque: the alpha channel decides
    return header + colour + mask


def png_entry(size, rows):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon():
    images = []
    for size in SIZES:
        rows = pixels(size)
        images.append((size, png_entry(size, rows) if size >= 256 else bitmap_entry(size, rows)))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, data in images:
        side = 0 if size >= 256 else size
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset + len(body))
        body += data
    return directory + body


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "wb") as out:
        out.write(icon())


if __name__ == "__main__":
    main()
