#!/usr/bin/env python3
"""Draws the site survey window's pictures and writes them as icons (32-bit with alpha) into
survey/: the ten signal pictures of the network list (secured and open, five strengths each), and
the computer, router, link, Internet and Ethernet pictures of the router panel, and the four
pictures of the advanced window's Mode page, lit and dark. Each icon holds only the sizes the
program asks for from 96 to 192 DPI: the list takes small icons (16 to 32 pixels), the panels
large ones (32 to 64; Windows scales 48 up for 64), so the program carries no unused images."""
import importlib.util
import math
import os
import sys

_spec = importlib.util.spec_from_file_location("make_icon", os.path.join(os.path.dirname(__file__), "make-icon.py"))
make_icon = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(make_icon)
BLUE = (0x1F, 0x6F, 0xC4)
GREEN = (0x2E, 0x9E, 0x44)
PALE = (0xC8, 0xCE, 0xD6)
GOLD = (0xD9, 0xA4, 0x1E)
DARK = (0x3C, 0x44, 0x50)
RED = (0xD0, 0x30, 0x30)
SEA = (0x2A, 0x7F, 0xD8)
LAND = (0x3E, 0xA8, 0x4C)
GREY = (0x9A, 0xA0, 0xA8)
WHITE = (0xFF, 0xFF, 0xFF)


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2
    return inside


def signal(level, secured):
    colour = BLUE if secured else GREEN
    layers = []
    for i in range(5):
        left = 0.04 + i * 0.19
        top = 0.94 - (0.2 + i * 0.18)
        layers.append((box(left, top, left + 0.14, 0.94), colour if i <= level else PALE))
    if secured:  # a small padlock in the top left corner
        layers += [(segment(0.14, 0.2, 0.14, 0.12, 0.06), DARK), (segment(0.3, 0.2, 0.3, 0.12, 0.06), DARK),
                   (segment(0.14, 0.1, 0.3, 0.1, 0.06), DARK), (box(0.06, 0.2, 0.38, 0.42), GOLD)]
    return layers


def computer():
    return [(box(0.08, 0.14, 0.92, 0.7), DARK), (box(0.14, 0.2, 0.86, 0.64), SEA),
            (box(0.42, 0.7, 0.58, 0.8), DARK), (box(0.26, 0.8, 0.74, 0.88), DARK)]


def router():
    return [(segment(0.26, 0.5, 0.18, 0.1, 0.07), DARK), (segment(0.74, 0.5, 0.82, 0.1, 0.07), DARK),
            (box(0.06, 0.48, 0.94, 0.84), BLUE), (disc(0.24, 0.66, 0.05), GREEN),
            (disc(0.4, 0.66, 0.05), GREEN), (disc(0.56, 0.66, 0.05), WHITE)]


def link(up):
    colour = GREEN if up else GREY
    layers = [(segment(0.12, 0.5, 0.88, 0.5, 0.12), colour),
              (segment(0.88, 0.5, 0.7, 0.34, 0.12), colour), (segment(0.12, 0.5, 0.3, 0.66, 0.12), colour)]
    if not up:
        layers += [(segment(0.32, 0.24, 0.68, 0.76, 0.13), RED), (segment(0.68, 0.24, 0.32, 0.76, 0.13), RED)]
    return layers


def earth(lit):
    sea, land = (SEA, LAND) if lit else (GREY, PALE)
    ball = disc(0.5, 0.5, 0.42)
    return [(ball, sea),
            (lambda x, y: ball(x, y) and (disc(0.36, 0.36, 0.16)(x, y) or disc(0.62, 0.64, 0.14)(x, y)
                                          or disc(0.7, 0.3, 0.08)(x, y)), land)]


def ethernet():
    return [(box(0.3, 0.18, 0.7, 0.62), DARK), (box(0.38, 0.26, 0.44, 0.36), GOLD),
            (box(0.48, 0.26, 0.54, 0.36), GOLD), (box(0.58, 0.26, 0.62, 0.36), GOLD),
            (box(0.44, 0.62, 0.56, 0.9), DARK)]


def dimmed(layers):
    """The same picture in greys of the same lightness, for a choice that is not in use."""
    def grey(colour):
        level = int(0.3 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2])
        level = 120 + level // 3
        return (level, level, level)
    return [(shape, grey(colour)) for shape, colour in layers]


def image(size, layers):
    rows = []
    for y in range(size - 1, -1, -1):  # bottom-up, as in a bitmap
        row = b""
        for x in range(size):
            r = g = b = a = 0.0
            for sy in range(4):
                for sx in range(4):
                    px, py = (x + (sx + 0.5) / 4) / size, (y + (sy + 0.5) / 4) / size
                    hit = None
                    for shape, colour in layers:  # the last layer that covers the point wins
                        if shape(px, py):
                            hit = colour
                    if hit:
                        r, g, b, a = r + hit[0], g + hit[1], b + hit[2], a + 1
            if a:
                row += bytes((round(b / a), round(g / a), round(r / a), round(255 * a / 16)))
            else:
                row += b"\0\0\0\0"
        rows.append(row)
    return make_icon.icon_image(size, rows)


SMALL_SIZES = (16, 24, 32)
LARGE_SIZES = (32, 48)


def write_icon(path, layers, sizes=LARGE_SIZES):
    make_icon.write_icon(path, lambda size: image(size, layers), sizes)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for level in range(5):
        write_icon(os.path.join(folder, f"signal-secured-{level}.ico"), signal(level, True), SMALL_SIZES)
        write_icon(os.path.join(folder, f"signal-open-{level}.ico"), signal(level, False), SMALL_SIZES)
    for name, layers in (("computer", computer()), ("router", router()), ("link-up", link(True)),
                         ("link-broken", link(False)), ("earth", earth(True)), ("earth-grey", earth(False)),
                         ("ethernet", ethernet())):
        write_icon(os.path.join(folder, name + ".ico"), layers)
    # The advanced window's Mode page: each way of using the router, lit and dark.
    for name, layers in (("mode-router", router()), ("mode-ethernet-adapter", ethernet()),
                         ("mode-hotspot", signal(4, True)), ("mode-wireless-adapter", computer())):
        write_icon(os.path.join(folder, name + ".ico"), layers)
        write_icon(os.path.join(folder, name + "-dark.ico"), dimmed(layers))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "survey"))
