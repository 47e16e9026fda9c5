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

# The loop picture: a rounded rectangle band (outer size, band width, corner radius).
LOOP_W, LOOP_H, LOOP_BAND, LOOP_R = 1000, 760, 128, 200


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
    lx, ly = (W - LOOP_W) / 2.0, 360
    centre_keep = lambda x, y: (lx - 30 < x < lx + LOOP_W + 30 and ly - 30 < y < ly + LOOP_H + 30) or \
        (60 < x < W - 60 and ly + LOOP_H < y < H - 260)
    if fam == "boat":
        # A lagoon under the loop with a sandy shore.
        svg.add(rect(lx - 40, ly - 50, LOOP_W + 80, LOOP_H + 100, 260, fill=pal["sand"]))
        svg.add(rect(lx - 20, ly - 30, LOOP_W + 40, LOOP_H + 60, 240,
                     fill=svg.linear([(0, shade(pal["water"], 0.2)), (1, shade(pal["water"], -0.15))])))
        for x, y in scatter(rng, 26, lx + 40, ly + 20, lx + LOOP_W - 40, ly + LOOP_H - 20):
            svg.add(path("M%s %s q12 -10 24 0 q12 10 24 0" % (n(x), n(y)), fill="none", stroke="#FFFFFF",
                         stroke_opacity="0.45", stroke_width="4", stroke_linecap="round"))
        # A jetty row below the lagoon where the lots sit.
        svg.add(rect(40, ly + LOOP_H + 90, W - 80, H - ly - LOOP_H - 340, 40, fill="#B9895A", fill_opacity="0.35"))
    elif fam == "plane":
        # An apron of concrete under the field and a grass strip with markings.
        svg.add(rect(30, ly + LOOP_H + 60, W - 60, H - ly - LOOP_H - 300, 30, fill="#B8BEC6", stroke="#8A929C",
                     stroke_width="4"))
        for k in range(1, 6):
            y = ly + LOOP_H + 60 + k * (H - ly - LOOP_H - 300) / 6.0
            svg.add(line(60, y, W - 60, y, stroke="#A4AAB2", stroke_width="3"))
        for x, y in scatter(rng, 7, 0, 0, W, ly - 40):
            svg.add(ellipse(x, y, 70, 26, fill="#FFFFFF", fill_opacity="0.55"))
    else:
        # A town street along the top edge and a paved yard for the lots.
        svg.add(rect(30, ly + LOOP_H + 60, W - 60, H - ly - LOOP_H - 300, 30, fill="#9AA0A8", fill_opacity="0.55",
                     stroke="#7C828A", stroke_width="4"))
        for i, x in enumerate(range(90, W, 180)):
            svg.add(house(x, 150 + (i % 2) * 60, 1.0, rng.choice(["#E25A4A", "#4A8AE2", "#E2A24A", "#7A5AE2"])))
    for x, y in scatter(rng, 22, -20, 260, W + 20, H - 140, keep_out=centre_keep):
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
    svg = Svg(80, 80)
    col = "#FFD24A" if lit else "#FFFFFF"
    svg.add(poly([(40, 8), (72, 44), (54, 44), (54, 72), (26, 72), (26, 44), (8, 44)], fill=col,
                 fill_opacity="1" if lit else "0.75", stroke=style.INK, stroke_width="4", stroke_linejoin="round"))
    return svg


def arrow_bg():
    svg = Svg(96, 96)
    svg.add(rect(4, 4, 88, 88, 20, fill="#000000", fill_opacity="0.35", stroke="#FFFFFF", stroke_opacity="0.5",
                 stroke_width="3"))
    return svg


def pay_point():
    """A toll gate with a coin slot, seen from above, across the loop band."""
    svg = Svg(200, 120)
    svg.add(rect(10, 40, 180, 44, 12, fill="#000000", fill_opacity="0.2"))
    svg.add(rect(6, 34, 180, 44, 12, fill=style.body_fill(svg, style.GOLD), stroke=style.ink_of(style.GOLD),
                 stroke_width="4"))
    for x in range(18, 180, 36):
        svg.add(rect(x, 40, 18, 32, 4, fill=style.INK, fill_opacity="0.8"))
    svg.add(circle(100, 56, 30, fill=style.body_fill(svg, "#FFE07A"), stroke=style.ink_of(style.GOLD),
                   stroke_width="4"))
    svg.add(rect(88, 44, 24, 24, 4, fill="none", stroke=style.ink_of(style.GOLD), stroke_width="4"))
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
    return out
