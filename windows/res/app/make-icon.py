#!/usr/bin/env python3
"""Draws the application icon (a blue tile with three white signal arcs and a dot) and writes
Pathwise.ico with 16, 24, 32 and 48 pixel images, 32-bit with alpha."""
import math
import struct
import sys

SIZES = (16, 24, 32, 48)
TILE = (0x1F, 0x6F, 0xC4)
MARK = (0xFF, 0xFF, 0xFF)


def coverage(size, x, y):
    """How much of pixel (x, y) the tile and the mark cover, sampled 4x4."""
    tile = mark = 0.0
    radius = size * 0.18
    for sy in range(4):
        for sx in range(4):
            px = (x + (sx + 0.5) / 4) / size
            py = (y + (sy + 0.5) / 4) / size
            # Rounded square.
            r = radius / size
            dx = max(r - px, 0, px - (1 - r))
            dy = max(r - py, 0, py - (1 - r))
            if dx * dx + dy * dy <= r * r:
                tile += 1
                # Signal: a dot and three arcs around the lower-left corner.
                cx, cy = 0.28, 0.72
                d = math.hypot(px - cx, py - cy)
                angle = math.atan2(cy - py, px - cx)
                in_sector = -0.1 <= angle <= math.pi / 2 + 0.1
                if d <= 0.09 or (in_sector and any(abs(d - ring) <= 0.055 for ring in (0.27, 0.45, 0.63))):
                    mark += 1
    return tile / 16, mark / 16


def image(size):
    rows = []
    for y in range(size - 1, -1, -1):  # bottom-up, as in a bitmap
        row = b""
        for x in range(size):
            tile, mark = coverage(size, x, y)
            colour = [round(t * (1 - mark / max(tile, 1e-9)) + m * (mark / max(tile, 1e-9)))
                      for t, m in zip(TILE, MARK)] if tile else [0, 0, 0]
            alpha = round(255 * tile)
            row += bytes((colour[2], colour[1], colour[0], alpha))
        rows.append(row)
    return icon_image(size, rows)


def icon_image(size, rows):
    """One image of an icon: 32-bit bottom-up rows of BGRA pixels and an empty AND mask."""
    pixels = b"".join(rows)
    mask_row = ((size + 31) // 32) * 4
    mask = b"\x00" * (mask_row * size)  # alpha decides; the AND mask shows everything
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return header + pixels + mask


def write_icon(path, image_of_size, sizes=SIZES):
    images = [image_of_size(size) for size in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


def main(path):
    write_icon(path, image)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "Pathwise.ico")
