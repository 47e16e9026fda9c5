"""Loopline's look: palette, line weights and the shading rules.

Light comes from the upper left. A shape is filled with a vertical gradient
from its colour lightened by LIGHT at the top to darkened by DARK at the
bottom, outlined in its colour darkened by INK, and may carry a white gloss
highlight. Objects standing on the ground cast a soft dark ellipse below and
to the right.
"""

from svg import Svg, circle, ellipse, group, path, poly, rect, shade, n

# Palette (RGB hex). UI colours first, then the world.
INK = "#22263A"          # outlines of interface art and the darkest shadows
WHITE = "#FFFFFF"
CREAM = "#FFF6E0"
BLUE = "#2F8CEB"         # the common button
GREEN = "#3DBE4A"        # confirm / buy with coins
GREY = "#9AA3B0"         # disabled
CASH = "#20C090"         # the premium currency (emerald)
AD_PURPLE = "#9B4DE0"    # watch-an-advert offers
GOLD = "#FFC12E"
ORANGE = "#FF8A2A"
RED = "#E8484A"
PANEL = "#2C3E63"        # window panels
PANEL_EDGE = "#16223A"

PLANETS = {
    # ground, ground dark, accent (trees / rocks), water, sky tint
    1: {"name": "Greenhaven", "ground": "#7BC653", "ground2": "#5EA843", "accent": "#2F8A3E",
        "water": "#3FA9E8", "sand": "#E9D9A0", "coin": "#FFC12E", "tint": "#BFF0A0"},
    2: {"name": "Sunsand", "ground": "#E8C074", "ground2": "#D4A455", "accent": "#C0733A",
        "water": "#2FB8C8", "sand": "#F4DDA0", "coin": "#FF9F3A", "tint": "#FFE0A0"},
    3: {"name": "Frostspire", "ground": "#DCEBF5", "ground2": "#B9D3E6", "accent": "#5A8FB8",
        "water": "#5C8FD8", "sand": "#EEF5FA", "coin": "#7FD8FF", "tint": "#D8F0FF"},
}

# Line weights, in pixels of the picture at its committed size.
LINE_UI = 4          # interface frames and icons
LINE_WORLD = 3       # vehicles, lots, boxes
LIGHT = 0.35
DARK = 0.25
INK_K = 0.55


def ink_of(c):
    return shade(c, -INK_K)


def body_fill(svg, c, horizontal=False):
    stops = [(0, shade(c, LIGHT)), (0.55, c), (1, shade(c, -DARK))]
    if horizontal:
        return svg.linear(stops, 0, 0, 1, 0)
    return svg.linear(stops)


def drop_shadow(cx, cy, rx, ry, opacity=0.28):
    return ellipse(cx, cy, rx, ry, fill="#000000", fill_opacity=n(opacity))


def gloss(x, y, w, h, rx, opacity=0.35):
    """A white highlight on the upper part of a shape."""
    return rect(x, y, w, h, rx, fill="#FFFFFF", fill_opacity=n(opacity))


def star_points(cx, cy, r_out, r_in, count=5, rot=-90):
    import math
    pts = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r, fill=GOLD, stroke=None, sw=LINE_UI, inner=0.45):
    return poly(star_points(cx, cy, r, r * inner), fill=fill,
                stroke=stroke or ink_of(fill), stroke_width=n(sw), stroke_linejoin="round")


def rounded_panel(svg, w, h, colour, radius, sw=LINE_UI, edge=None, inset=0):
    """A filled rounded rectangle with a dark rim, a lighter top and a gloss."""
    edge = edge or ink_of(colour)
    x = inset + sw / 2.0
    y = inset + sw / 2.0
    ww = w - 2 * x
    hh = h - 2 * y
    out = [rect(x, y + sw, ww, hh, radius, fill=shade(colour, -0.45)),  # bottom lip
           rect(x, y, ww, hh - sw, radius, fill=body_fill(svg, colour), stroke=edge,
                stroke_width=n(sw))]
    out.append(rect(x + radius * 0.5, y + sw * 1.5, ww - radius, max(2, (hh - sw) * 0.32),
                    radius * 0.6, fill="#FFFFFF", fill_opacity="0.22"))
    return out
