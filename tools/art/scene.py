"""The playfield: track backgrounds, the loop, lots, drop boxes, the recycle
box, the start belt's arrows and the pay point.

The sizes are the drawn sizes on the 1080 x 1920 design canvas (one picture
pixel per canvas pixel), so nothing is scaled up on a phone.
"""

import math
import random

from svg import Svg, circle, ellipse, group, line, path, poly, rect, translate, shade, mix, n
import style
from vehicles import capsule

W, H = 1080, 1920

# The loop: the field draws its centre line from x -440 to 440 and y -700 to
# 560 around the canvas centre (corner radius 120) with a band 100 wide, so the
# picture is the band's outer rectangle (outer corner radius 170).
LOOP_W, LOOP_H, LOOP_BAND, LOOP_R = 980, 1360, 100, 170
LOOP_X, LOOP_Y = 50, 350           # the picture's top left on the canvas


def scatter(rng, count, x0, y0, x1, y1, keep_out=None):
    pts = []
    while len(pts) < count:
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if keep_out and keep_out(x, y):
            continue
        pts.append((x, y))
    return sorted(pts, key=lambda p: p[1])


def tree(x, y, s, colour, kind):
    out = [style.drop_shadow(x + 10 * s, y + 26 * s, 30 * s, 14 * s, 0.25)]
    if kind == "pine":
        out.append(rect(x - 5 * s, y + 8 * s, 10 * s, 18 * s, 2, fill="#7A5230"))
        for k, w in enumerate((40, 32, 22)):
            yy = y - k * 18 * s
            out.append(poly([(x - w * s, yy + 14 * s), (x + w * s, yy + 14 * s), (x, yy - 26 * s)],
                            fill=shade(colour, 0.06 * k), stroke=shade(colour, -0.4), stroke_width="3",
                            stroke_linejoin="round"))
    elif kind == "cactus":
        out.append(rect(x - 9 * s, y - 40 * s, 18 * s, 66 * s, 9 * s, fill=colour, stroke=shade(colour, -0.4),
                        stroke_width="3"))
        out.append(path("M%s %s q%s 0 %s %s" % (n(x - 9 * s), n(y - 4 * s), n(-18 * s), n(-18 * s), n(-26 * s)),
                        fill="none", stroke=colour, stroke_width=n(12 * s), stroke_linecap="round"))
        out.append(path("M%s %s q%s 0 %s %s" % (n(x + 9 * s), n(y - 14 * s), n(18 * s), n(18 * s), n(-22 * s)),
                        fill="none", stroke=colour, stroke_width=n(12 * s), stroke_linecap="round"))
    elif kind == "rock":
        out.append(path("M%s %s l%s %s l%s %s l%s %s l%s %sZ" % (
            n(x - 30 * s), n(y + 16 * s), n(10 * s), n(-30 * s), n(30 * s), n(-8 * s), n(22 * s), n(24 * s),
            n(-12 * s), n(14 * s)), fill=colour, stroke=shade(colour, -0.4), stroke_width="3",
            stroke_linejoin="round"))
        out.append(path("M%s %s l%s %s l%s %s" % (n(x - 18 * s), n(y - 8 * s), n(20 * s), n(-6 * s), n(10 * s),
                                                  n(10 * s)), fill="none", stroke=shade(colour, 0.4),
                        stroke_width="3"))
    else:  # round tree
        out.append(rect(x - 5 * s, y + 6 * s, 10 * s, 20 * s, 2, fill="#7A5230"))
        out.append(circle(x, y - 10 * s, 34 * s, fill=colour, stroke=shade(colour, -0.4), stroke_width="3"))
        out.append(circle(x - 10 * s, y - 22 * s, 14 * s, fill=shade(colour, 0.3)))
    return out


def house(x, y, s, roof):
    return [style.drop_shadow(x + 12 * s, y + 34 * s, 46 * s, 14 * s, 0.25),
            rect(x - 40 * s, y - 10 * s, 80 * s, 44 * s, 4, fill="#F4EBDD", stroke="#6A5A4A", stroke_width="3"),
            poly([(x - 50 * s, y - 8 * s), (x, y - 46 * s), (x + 50 * s, y - 8 * s)], fill=roof,
                 stroke=shade(roof, -0.4), stroke_width="3", stroke_linejoin="round"),
            rect(x - 10 * s, y + 10 * s, 20 * s, 24 * s, 3, fill="#8A5A3A"),
            rect(x - 32 * s, y + 2 * s, 14 * s, 12 * s, 2, fill="#9FDCF5", stroke="#6A5A4A", stroke_width="2"),
            rect(x + 18 * s, y + 2 * s, 14 * s, 12 * s, 2, fill="#9FDCF5", stroke="#6A5A4A", stroke_width="2")]


def background(track_id):
    planet = track_id // 10
    place = track_id % 10
    fam = ["car", "boat", "plane"][(place - 1) % 3]
    pal = style.PLANETS.get(planet, style.PLANETS[1])
    rng = random.Random(track_id * 7919)
    svg = Svg(W, H)
    ground = pal["ground"] if place <= 3 else mix(pal["ground"], pal["ground2"], 0.5)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, shade(ground, 0.12)), (1, shade(ground, -0.12))])))
    # Soft mottling of the ground.
    for x, y in scatter(rng, 40, 0, 0, W, H):
        svg.add(ellipse(x, y, rng.uniform(60, 160), rng.uniform(30, 80), fill=pal["ground2"], fill_opacity="0.35"))
    kinds = {1: "round", 2: "cactus", 3: "pine"}.get(planet, "round")
    lx, ly = LOOP_X, LOOP_Y
    centre_keep = lambda x, y: y > ly - 40
    ix0, iy0 = lx + LOOP_BAND + 10, ly + LOOP_BAND + 10
    ix1, iy1 = lx + LOOP_W - LOOP_BAND - 10, ly + LOOP_H - LOOP_BAND - 10
    if fam == "boat":
        # Sea all round the channel, a beach along the top, a harbour yard inside.
        svg.add(rect(0, ly - 70, W, H - ly + 70, fill=svg.linear([(0, shade(pal["water"], 0.15)),
                                                                  (1, shade(pal["water"], -0.2))])))
        svg.add(rect(0, ly - 90, W, 30, 14, fill=pal["sand"]))
        for x, y in scatter(rng, 30, 0, ly - 40, W, H - 20):
            svg.add(path("M%s %s q12 -10 24 0 q12 10 24 0" % (n(x), n(y)), fill="none", stroke="#FFFFFF",
                         stroke_opacity="0.4", stroke_width="4", stroke_linecap="round"))
        wood = "#C49A68"
        svg.add(rect(ix0, iy0, ix1 - ix0, iy1 - iy0, 60, fill=wood, stroke=shade(wood, -0.4), stroke_width="6"))
        for k in range(1, 24):
            y = iy0 + k * (iy1 - iy0) / 24.0
            svg.add(line(ix0 + 20, y, ix1 - 20, y, stroke=shade(wood, -0.18), stroke_width="3"))
    elif fam == "plane":
        # Grass with clouds above, a concrete apron inside the taxiway.
        for x, y in scatter(rng, 7, 0, 0, W, ly - 60):
            svg.add(ellipse(x, y, 70, 26, fill="#FFFFFF", fill_opacity="0.55"))
        base = "#B8BEC6"
        svg.add(rect(ix0, iy0, ix1 - ix0, iy1 - iy0, 60, fill=base, stroke="#8A929C", stroke_width="6"))
        for k in range(1, 8):
            y = iy0 + k * (iy1 - iy0) / 8.0
            svg.add(line(ix0 + 10, y, ix1 - 10, y, stroke="#A4AAB2", stroke_width="4"))
        svg.add(line((ix0 + ix1) / 2.0, iy0 + 10, (ix0 + ix1) / 2.0, iy1 - 10, stroke="#A4AAB2", stroke_width="4"))
    else:
        # A town along the top edge and a paved yard for the lots inside the road.
        base = mix("#9AA0A8", pal["ground2"], 0.15)
        svg.add(rect(ix0, iy0, ix1 - ix0, iy1 - iy0, 60, fill=base, stroke=shade(base, -0.35), stroke_width="6"))
        for k in range(1, 12):
            y = iy0 + k * (iy1 - iy0) / 12.0
            svg.add(line(ix0 + 30, y, ix1 - 30, y, stroke="#FFFFFF", stroke_opacity="0.12", stroke_width="3"))
        for i, x in enumerate(range(90, W, 180)):
            svg.add(house(x, 170 + (i % 2) * 50, 1.0, rng.choice(["#E25A4A", "#4A8AE2", "#E2A24A", "#7A5AE2"])))
    for x, y in scatter(rng, 9 if fam == "car" else 14, -20, 60, W + 20, ly - 60):
        svg.add(tree(x, y, rng.uniform(0.8, 1.3), shade(pal["accent"], rng.uniform(-0.1, 0.15)),
                     kinds if rng.random() < 0.75 else "rock"))
    # A darker band at the bottom under the interface.
    svg.add(rect(0, H - 240, W, 240, fill=svg.linear([(0, "#000000", 0), (1, "#000000", 0.35)])))
    return svg


def runway(family):
    svg = Svg(LOOP_W, LOOP_H)
    b, r = LOOP_BAND, LOOP_R
    outer = capsule(LOOP_W / 2.0, LOOP_H / 2.0, LOOP_W - 8, LOOP_H - 8, r, r)
    inner = capsule(LOOP_W / 2.0, LOOP_H / 2.0, LOOP_W - 8 - 2 * b, LOOP_H - 8 - 2 * b, r - b, r - b)
    mid = capsule(LOOP_W / 2.0, LOOP_H / 2.0, LOOP_W - 8 - b, LOOP_H - 8 - b, r - b / 2.0, r - b / 2.0)
    band = outer + " " + inner
    if family == "car":
        surface, edge, centre = "#4A4E58", "#FFFFFF", "#FFD24A"
    elif family == "boat":
        surface, edge, centre = "#2E7FC8", "#FFFFFF", "#FFFFFF"
    else:
        surface, edge, centre = "#5A6070", "#FFFFFF", "#FFC12E"
    svg.add(path(band, fill="#000000", fill_opacity="0.22", fill_rule="evenodd", transform="translate(6 8)"))
    svg.add(path(band, fill=surface, fill_rule="evenodd", stroke=shade(surface, -0.45), stroke_width="6"))
    if family == "car":
        # Red and white kerbs on both edges.
        for d in (outer, inner):
            svg.add(path(d, fill="none", stroke="#E8484A", stroke_width="14"))
            svg.add(path(d, fill="none", stroke="#FFFFFF", stroke_width="14", stroke_dasharray="28 28"))
        svg.add(path(mid, fill="none", stroke=centre, stroke_width="6", stroke_dasharray="40 30"))
    elif family == "boat":
        svg.add(path(mid, fill="none", stroke="#FFFFFF", stroke_opacity="0.35", stroke_width="40"))
        for d in (outer, inner):
            svg.add(path(d, fill="none", stroke="#FFFFFF", stroke_width="5", stroke_opacity="0.8"))
            svg.add(path(d, fill="none", stroke="#FF6A3A", stroke_width="16", stroke_dasharray="6 90",
                         stroke_linecap="round"))
        svg.add(path(mid, fill="none", stroke=centre, stroke_width="4", stroke_opacity="0.7",
                     stroke_dasharray="20 40"))
    else:
        for d in (outer, inner):
            svg.add(path(d, fill="none", stroke=edge, stroke_width="6"))
            svg.add(path(d, fill="none", stroke="#7FD8FF", stroke_width="12", stroke_dasharray="4 60",
                         stroke_linecap="round"))
        svg.add(path(mid, fill="none", stroke=centre, stroke_width="8", stroke_dasharray="50 30"))
    return svg


LOT = 200


def lot(family, planet):
    pal = style.PLANETS.get(planet, style.PLANETS[1])
    svg = Svg(LOT, LOT)
    if family == "car":
        base = mix("#6A707A", pal["ground2"], 0.2)
        svg.add(rect(8, 12, LOT - 16, LOT - 16, 22, fill="#000000", fill_opacity="0.2"))
        svg.add(rect(6, 6, LOT - 12, LOT - 16, 22, fill=style.body_fill(svg, base), stroke=shade(base, -0.45),
                     stroke_width="4"))
        for x in (26, LOT - 26):
            svg.add(line(x, 24, x, LOT - 34, stroke="#FFFFFF", stroke_width="8", stroke_linecap="round"))
        svg.add(line(26, LOT - 34, LOT - 26, LOT - 34, stroke="#FFD24A", stroke_width="6", stroke_linecap="round"))
    elif family == "boat":
        wood = mix("#B9875A", pal["ground2"], 0.15)
        svg.add(rect(8, 12, LOT - 16, LOT - 16, 14, fill="#000000", fill_opacity="0.2"))
        svg.add(rect(6, 6, LOT - 12, LOT - 16, 14, fill=mix(pal["water"], "#FFFFFF", 0.2), stroke=shade(pal["water"], -0.4),
                     stroke_width="4"))
        for x in (10, LOT - 34):
            svg.add(rect(x, 10, 24, LOT - 24, 6, fill=style.body_fill(svg, wood), stroke=shade(wood, -0.45),
                         stroke_width="3"))
            for k in range(1, 6):
                y = 10 + k * (LOT - 24) / 6.0
                svg.add(line(x + 2, y, x + 22, y, stroke=shade(wood, -0.3), stroke_width="2"))
        svg.add(rect(10, LOT - 36, LOT - 20, 22, 6, fill=style.body_fill(svg, wood), stroke=shade(wood, -0.45),
                     stroke_width="3"))
    else:
        base = mix("#9AA2AE", pal["ground2"], 0.15)
        svg.add(rect(8, 12, LOT - 16, LOT - 16, 40, fill="#000000", fill_opacity="0.2"))
        svg.add(rect(6, 6, LOT - 12, LOT - 16, 40, fill=style.body_fill(svg, base), stroke=shade(base, -0.45),
                     stroke_width="4"))
        svg.add(circle(LOT / 2.0, LOT / 2.0 - 6, 70, fill="none", stroke="#FFD24A", stroke_width="8"))
        svg.add(line(LOT / 2.0, 30, LOT / 2.0, LOT - 42, stroke="#FFD24A", stroke_width="6",
                     stroke_dasharray="16 12"))
    return svg


BOX = 160
BOX_STYLE = {
    0: ("#C8894A", "#8A5A2A", "crate"),      # bought with coins
    1: ("#2CC38A", style.GOLD, "gift"),     # bought with cash
    2: ("#4A8AE2", "#FFFFFF", "chute"),     # free drop
    3: (style.AD_PURPLE, style.GOLD, "gift"),  # after an advert
    4: ("#8A94A8", "#7FFFD0", "capsule"),   # UFO reward
}


def box(kind):
    body, trim, shape = BOX_STYLE[kind]
    svg = Svg(BOX, BOX)
    svg.add(style.drop_shadow(86, 140, 58, 14))
    ink = style.ink_of(body)
    if shape == "chute":
        svg.add(path("M20 60 Q80 -10 140 60Z", fill=style.body_fill(svg, "#FFFFFF"), stroke="#8A94A8", stroke_width="3"))
        for x in (40, 80, 120):
            svg.add(line(x, 58, 80, 90, stroke="#666", stroke_width="2"))
    if shape == "capsule":
        svg.add(ellipse(80, 90, 58, 44, fill=style.body_fill(svg, body), stroke=ink, stroke_width="4"))
        svg.add(ellipse(80, 70, 34, 22, fill=trim, fill_opacity="0.85", stroke=ink, stroke_width="3"))
        for x in (40, 80, 120):
            svg.add(circle(x, 108, 6, fill=trim, stroke=ink, stroke_width="2"))
        return svg
    y0 = 80 if shape == "chute" else 50
    hgt = 130 - y0
    svg.add(rect(24, y0, 112, hgt, 10, fill=style.body_fill(svg, body), stroke=ink, stroke_width="4"))
    svg.add(rect(18, y0 - 8, 124, 24, 8, fill=style.body_fill(svg, shade(body, 0.12)), stroke=ink, stroke_width="4"))
    if shape == "crate":
        svg.add(line(30, y0 + 22, 130, 126, stroke=shade(body, -0.35), stroke_width="8"))
        svg.add(line(130, y0 + 22, 30, 126, stroke=shade(body, -0.35), stroke_width="8"))
    else:
        svg.add(rect(70, y0 - 8, 20, hgt + 8, 3, fill=trim, stroke=style.ink_of(trim), stroke_width="2"))
        svg.add(path("M80 %s C50 %s 46 %s 78 %s M82 %s C110 %s 114 %s 82 %s" % (
            n(y0 - 8), n(y0 - 44), n(y0 - 4), n(y0 - 8), n(y0 - 8), n(y0 - 44), n(y0 - 4), n(y0 - 8)),
            fill=trim, stroke=style.ink_of(trim), stroke_width="3"))
    svg.add(rect(30, y0 + 20, 40, 10, 5, fill="#FFFFFF", fill_opacity="0.3"))
    return svg


def recycle_box(open_):
    """The bin the player drops a vehicle on to delete it (drawn 130 x 110)."""
    svg = Svg(260, 220)
    parts = _recycle(open_)
    svg.defs += parts.defs
    svg.add(group(parts.body, transform="translate(40 26)"))
    return svg


def _recycle(open_):
    svg = Svg(180, 180)
    svg.add(style.drop_shadow(96, 160, 64, 14))
    red = style.RED
    ink = style.ink_of(red)
    svg.add(path("M34 60 L146 60 L132 156 L48 156Z", fill=style.body_fill(svg, red), stroke=ink, stroke_width="5",
                 stroke_linejoin="round"))
    for x in (68, 90, 112):
        svg.add(line(x, 76, x - (x - 90) * 0.2, 142, stroke=shade(red, -0.3), stroke_width="7", stroke_linecap="round"))
    if open_:
        svg.add(translate(40, 40, [rect(-16, -12, 120, 22, 8, fill=style.body_fill(svg, shade(red, 0.15)), stroke=ink,
                                        stroke_width="5"),
                                   rect(30, -26, 28, 16, 6, fill=shade(red, 0.1), stroke=ink, stroke_width="4")],
                          rotate=-28))
    else:
        svg.add(rect(24, 40, 132, 22, 8, fill=style.body_fill(svg, shade(red, 0.15)), stroke=ink, stroke_width="5"))
        svg.add(rect(76, 26, 28, 16, 6, fill=shade(red, 0.1), stroke=ink, stroke_width="4"))
    return svg


def arrow(lit):
    """A lane arrow of the start belt (120 x 90), pointing along the left straight (up)."""
    svg = Svg(120, 90)
    col = "#FFD24A" if lit else "#FFFFFF"
    svg.add(poly([(14, 70), (60, 16), (106, 70), (84, 70), (60, 42), (36, 70)], fill=col,
                 stroke=style.INK, stroke_width="5", stroke_linejoin="round"))
    return svg


def arrow_bg():
    svg = Svg(120, 90)
    svg.add(rect(4, 4, 112, 82, 22, fill="#000000", fill_opacity="0.35", stroke="#FFFFFF", stroke_opacity="0.5",
                 stroke_width="3"))
    return svg


def pay_point():
    """The pay line across the loop band (260 x 70): a gold and black gate bar
    with a coin in the middle."""
    svg = Svg(260, 70)
    svg.add(rect(6, 18, 248, 40, 14, fill="#000000", fill_opacity="0.25"))
    svg.add(rect(4, 12, 248, 40, 14, fill=style.body_fill(svg, style.GOLD), stroke=style.ink_of(style.GOLD),
                 stroke_width="4"))
    for x in range(20, 240, 40):
        if abs(x + 10 - 130) > 40:
            svg.add(rect(x, 18, 20, 28, 4, fill=style.INK, fill_opacity="0.85"))
    svg.add(circle(130, 33, 30, fill=style.body_fill(svg, "#FFE07A"), stroke=style.ink_of(style.GOLD),
                   stroke_width="4"))
    svg.add(circle(130, 33, 18, fill="none", stroke="#FFF6C0", stroke_width="4"))
    return svg


def catalogue(track_ids, planet_ids):
    out = {}
    for t in track_ids:
        out["Res/Scene/%d" % t] = (lambda t=t: background(t))
    for fam in ("car", "boat", "plane"):
        out["Res/Scene/runway/runway_" + fam] = (lambda f=fam: runway(f))
        for p in planet_ids:
            out["Res/Scene/ParkingLot/lot_%s_%d" % (fam, p)] = (lambda f=fam, p=p: lot(f, p))
    for k in BOX_STYLE:
        out["Res/Box/box%d" % k] = (lambda k=k: box(k))
    out["Res/Common/recycle_box"] = lambda: recycle_box(False)
    out["Res/Common/recycle_box_open"] = lambda: recycle_box(True)
    out.update(field_catalogue())
    return out


# ---- marks and effects of the field ---------------------------------------------

def lot_shadow():
    svg = Svg(220, 100)
    svg.add(ellipse(110, 50, 104, 44, fill=svg.radial([(0, "#000000", 0.45), (1, "#000000", 0)])))
    return svg


def lot_flying_mark():
    """Shown on a lot whose vehicle is out on the loop: a round arrow."""
    svg = Svg(80, 80)
    svg.add(circle(40, 40, 34, fill="#1F9BD8", stroke=style.INK, stroke_width="4"))
    svg.add(path("M24 44 A17 17 0 1 1 44 57", fill="none", stroke="#FFFFFF", stroke_width="7", stroke_linecap="round"))
    svg.add(poly([(36, 50), (50, 58), (38, 66)], fill="#FFFFFF"))
    return svg


def lot_can_merge():
    svg = Svg(300, 300)
    svg.add(rect(10, 10, 280, 280, 40, fill="#3DDC5A", fill_opacity="0.18", stroke="#3DDC5A", stroke_width="14"))
    svg.add(rect(22, 22, 256, 256, 30, fill="none", stroke="#FFFFFF", stroke_opacity="0.7", stroke_width="4"))
    return svg


def new_lot_flag():
    svg = Svg(200, 200)
    svg.add(style.drop_shadow(70, 186, 40, 10))
    svg.add(line(56, 20, 56, 186, stroke="#6A5040", stroke_width="10", stroke_linecap="round"))
    svg.add(path("M60 24 Q110 6 170 30 L170 100 Q110 80 60 100Z", fill=svg.linear([(0, "#FF7A5A"), (1, "#E8484A")]),
                 stroke=style.ink_of(style.RED), stroke_width="5", stroke_linejoin="round"))
    svg.add(style.star(114, 60, 22, fill=style.GOLD, sw=3))
    return svg


def merge_burst():
    svg = Svg(480, 480)
    svg.add(circle(240, 240, 200, fill=svg.radial([(0, "#FFFFFF", 0.9), (0.45, "#FFE27A", 0.6), (1, "#FFB02E", 0)])))
    for k in range(12):
        a = math.radians(k * 30)
        svg.add(poly([(240 + math.cos(a - 0.07) * 70, 240 + math.sin(a - 0.07) * 70),
                      (240 + math.cos(a) * 230, 240 + math.sin(a) * 230),
                      (240 + math.cos(a + 0.07) * 70, 240 + math.sin(a + 0.07) * 70)], fill="#FFF6C0",
                     fill_opacity="0.8"))
    for k in range(6):
        a = math.radians(k * 60 + 15)
        svg.add(style.star(240 + math.cos(a) * 150, 240 + math.sin(a) * 150, 22, fill="#FFFFFF", stroke="#FFC12E", sw=3))
    return svg


def track_glow(coin, level):
    """A corner glow of the coin (gold) or speed (blue) boost, stronger with the level."""
    svg = Svg(320, 320)
    col = "#FFC12E" if coin else "#4AC8FF"
    a = 0.35 + 0.08 * level
    svg.add(circle(160, 160, 156, fill=svg.radial([(0, col, min(0.9, a)), (0.7, col, a * 0.5), (1, col, 0)])))
    for k in range(3 + level):
        ang = math.radians(k * 360.0 / (3 + level))
        x, y = 160 + math.cos(ang) * 96, 160 + math.sin(ang) * 96
        if coin:
            svg.add(circle(x, y, 14, fill="#FFE07A", stroke="#B07A00", stroke_width="3"))
        else:
            svg.add(path("M%s %s l16 -10 l-6 10 l16 -10" % (n(x - 16), n(y + 6)), fill="none", stroke="#FFFFFF",
                         stroke_width="5", stroke_linecap="round", stroke_linejoin="round"))
    return svg


def field_catalogue():
    out = {
        "Res/Scene/ParkingLot/lot_shadow": lot_shadow,
        "Res/Scene/ParkingLot/lot_flying_mark": lot_flying_mark,
        "Res/Scene/ParkingLot/lot_can_merge": lot_can_merge,
        "Res/Scene/ParkingLot/new_lot_flag": new_lot_flag,
        "Res/Effect/merge_succeed": merge_burst,
        "Res/Scene/StartBelt/arrow_bg": lambda: arrow_bg(),
        "Res/Scene/StartBelt/arrow_on": lambda: arrow(True),
        "Res/Scene/StartBelt/counter_bg": counter_bg,
        "Res/Scene/MoneyTrigger/pay_point": pay_point,
    }
    for lv in range(8):
        out["Res/Scene/TrackEffect/coin_%d" % lv] = (lambda lv=lv: track_glow(True, lv))
        out["Res/Scene/TrackEffect/speed_%d" % lv] = (lambda lv=lv: track_glow(False, lv))
    return out


def counter_bg():
    svg = Svg(180, 90)
    svg.add(rect(4, 4, 172, 82, 40, fill="#000000", fill_opacity="0.45", stroke="#FFFFFF", stroke_opacity="0.6",
                 stroke_width="4"))
    return svg
