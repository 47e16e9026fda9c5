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


def pattern(svg, w, h, children, rotate=0):
    """A tile repeated over the canvas (user space), turned by rotate degrees; returns url(#id)."""
    pid = svg._id("p")
    turn = ' patternTransform="rotate(%s)"' % n(rotate) if rotate else ""
    svg.defs.append(group(children).replace("<g>", '<pattern id="%s" width="%s" height="%s" '
                                            'patternUnits="userSpaceOnUse"%s>' % (pid, n(w), n(h), turn), 1)
                    .rsplit("</g>", 1)[0] + "</pattern>")
    return "url(#%s)" % pid


def ground_texture(svg, rng, pal, planet, x0, y0, x1, y1, count):
    """Small marks on open ground: grass tufts and flowers, sand ripples and
    pebbles, or snow drifts and sparkles, by planet."""
    out = []
    for x, y in scatter(rng, count, x0, y0, x1, y1):
        k = rng.random()
        if planet == 2:
            if k < 0.6:
                out.append(path("M%s %s q18 -8 36 0" % (n(x), n(y)), fill="none", stroke=shade(pal["ground"], -0.18),
                                stroke_width="3", stroke_linecap="round", stroke_opacity="0.6"))
            else:
                out.append(ellipse(x, y, rng.uniform(4, 8), rng.uniform(3, 5), fill=shade(pal["accent"], 0.2),
                                   stroke=shade(pal["accent"], -0.3), stroke_width="1.5"))
        elif planet == 3:
            if k < 0.6:
                out.append(path("M%s %s q24 -14 48 0" % (n(x), n(y)), fill="none", stroke="#FFFFFF",
                                stroke_width="5", stroke_linecap="round", stroke_opacity="0.8"))
            else:
                out.append(poly(style.star_points(x, y, 6, 1.6, 4, -90), fill="#FFFFFF", fill_opacity="0.9"))
        else:
            if k < 0.55:
                g = shade(pal["ground2"], -0.15)
                out.append(path("M%s %s l-5 -12 M%s %s l0 -15 M%s %s l5 -12" % (
                    n(x), n(y), n(x), n(y), n(x), n(y)), stroke=g, stroke_width="3", stroke_linecap="round",
                    fill="none"))
            else:
                petal = rng.choice(["#FFFFFF", "#FFE45A", "#FF8FB0", "#B58CFF"])
                for a in range(5):
                    r = math.radians(a * 72)
                    out.append(circle(x + 5 * math.cos(r), y + 5 * math.sin(r), 4, fill=petal))
                out.append(circle(x, y, 3, fill="#FFB02E"))
    return out


def inner_area(svg, fill, stroke):
    ix0, iy0 = LOOP_X + LOOP_BAND - 20, LOOP_Y + LOOP_BAND - 20
    ix1, iy1 = LOOP_X + LOOP_W - LOOP_BAND + 20, LOOP_Y + LOOP_H - LOOP_BAND + 20
    return rect(ix0, iy0, ix1 - ix0, iy1 - iy0, LOOP_R - LOOP_BAND + 20, fill=fill, stroke=stroke, stroke_width="6")


INNER = (LOOP_X + LOOP_BAND, LOOP_Y + LOOP_BAND, LOOP_X + LOOP_W - LOOP_BAND, LOOP_Y + LOOP_H - LOOP_BAND)


def block(x, y, roof):
    """A small block of flats seen from the front: three floors of windows, a flat roof."""
    wall = "#E8E0D4"
    out = [style.drop_shadow(x + 12, y + 92, 62, 14, 0.25),
           rect(x - 56, y - 30, 112, 120, 4, fill=wall, stroke="#6A5A4A", stroke_width="3"),
           rect(x - 62, y - 40, 124, 14, 4, fill=roof, stroke=shade(roof, -0.4), stroke_width="3")]
    for r in range(3):
        for c in range(3):
            out.append(rect(x - 44 + c * 32, y - 18 + r * 30, 22, 18, 2, fill="#9FDCF5", stroke="#6A5A4A",
                            stroke_width="2"))
    out.append(rect(x - 10, y + 66, 20, 24, 2, fill="#8A5A3A"))
    return out


def background(track_id):
    """The whole screen behind the field: open ground (or sea) dressed all round
    the loop, a town, beach or airfield along the top edge, gardens, reef or
    hangars along the bottom, and inside the loop a patterned yard for the lots
    (paving, a plank deck or concrete apron) kept low in contrast so the lots
    and vehicles stay the strongest shapes."""
    planet = track_id // 10
    place = track_id % 10
    fam = ["car", "boat", "plane"][(place - 1) % 3]
    second = place > 3
    pal = style.PLANETS.get(planet, style.PLANETS[1])
    rng = random.Random(track_id * 7919)
    svg = Svg(W, H)
    ground = pal["ground"] if not second else mix(pal["ground"], pal["ground2"], 0.5)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, shade(ground, 0.12)), (1, shade(ground, -0.12))])))
    for x, y in scatter(rng, 46, -60, -40, W + 60, H + 40):
        svg.add(ellipse(x, y, rng.uniform(60, 170), rng.uniform(30, 90), fill=pal["ground2"], fill_opacity="0.35"))
    kinds = {1: "round", 2: "cactus", 3: "pine"}.get(planet, "round")
    lx, ly = LOOP_X, LOOP_Y
    bottom = LOOP_Y + LOOP_H
    ix0, iy0, ix1, iy1 = INNER
    if fam == "boat":
        water = pal["water"] if not second else mix(pal["water"], "#1E5A9A", 0.25)
        svg.add(rect(0, ly - 70, W, H - ly + 70, fill=svg.linear([(0, shade(water, 0.15)), (1, shade(water, -0.22))])))
        # Light on the water: soft rings, then wave marks everywhere round the loop.
        for x, y in scatter(rng, 26, 0, ly - 40, W, H):
            svg.add(ellipse(x, y, rng.uniform(40, 110), rng.uniform(12, 30), fill="none", stroke="#FFFFFF",
                            stroke_opacity="0.12", stroke_width="6"))
        for x, y in scatter(rng, 70, -20, ly - 40, W, H - 10):
            svg.add(path("M%s %s q12 -10 24 0 q12 10 24 0" % (n(x), n(y)), fill="none", stroke="#FFFFFF",
                         stroke_opacity="0.4", stroke_width="4", stroke_linecap="round"))
        # A beach along the top with foam at its edge.
        svg.add(path("M0 %s Q270 %s 540 %s T1080 %s L1080 0 L0 0Z" % (n(ly - 60), n(ly - 100), n(ly - 70),
                                                                      n(ly - 80)), fill=pal["sand"]))
        svg.add(path("M0 %s Q270 %s 540 %s T1080 %s" % (n(ly - 60), n(ly - 100), n(ly - 70), n(ly - 80)),
                     fill="none", stroke="#FFFFFF", stroke_width="8", stroke_opacity="0.8", stroke_linecap="round"))
        # A reef along the bottom: sandbanks, rocks and coral under the water.
        for x in range(60, W, 170):
            y = bottom + 90 + rng.uniform(-20, 40)
            svg.add(ellipse(x, y, rng.uniform(70, 110), rng.uniform(24, 40), fill=pal["sand"], fill_opacity="0.45"))
            for k in range(3):
                cx, cy = x + rng.uniform(-50, 50), y + rng.uniform(-16, 16)
                col = rng.choice(["#FF7A8A", "#FFB347", "#B58CFF", shade(pal["accent"], 0.2)])
                svg.add(circle(cx, cy, rng.uniform(8, 14), fill=col, fill_opacity="0.7", stroke=shade(col, -0.3),
                               stroke_width="2", stroke_opacity="0.6"))
        # Buoys marking the channel outside its corners.
        for x, y in ((28, ly + 120), (W - 28, ly + 120), (28, bottom - 140), (W - 28, bottom - 140),
                     (250, bottom + 40), (W - 250, bottom + 40)):
            svg.add(style.drop_shadow(x + 6, y + 8, 16, 8, 0.25))
            svg.add(circle(x, y, 15, fill=style.RED, stroke=style.ink_of(style.RED), stroke_width="3"))
            svg.add(rect(x - 15, y - 4, 30, 8, 0, fill="#FFFFFF"))
        # The pier inside the channel: planks laid across, joints staggered, nail heads.
        wood = "#C49A68" if not second else "#A89A86"
        plank = pattern(svg, 240, 96, rotate=90 if second else 0, children=[
            rect(0, 0, 240, 32, 0, fill=shade(wood, 0.05)), rect(0, 32, 240, 32, 0, fill=shade(wood, -0.04)),
            rect(0, 64, 240, 32, 0, fill=wood),
            line(0, 32, 240, 32, stroke=shade(wood, -0.24), stroke_width="2"),
            line(0, 64, 240, 64, stroke=shade(wood, -0.24), stroke_width="2"),
            line(0, 96, 240, 96, stroke=shade(wood, -0.24), stroke_width="2"),
            line(80, 0, 80, 32, stroke=shade(wood, -0.3), stroke_width="2"),
            line(200, 32, 200, 64, stroke=shade(wood, -0.3), stroke_width="2"),
            line(140, 64, 140, 96, stroke=shade(wood, -0.3), stroke_width="2"),
            circle(72, 16, 2.5, fill=shade(wood, -0.4)), circle(88, 16, 2.5, fill=shade(wood, -0.4)),
            circle(192, 48, 2.5, fill=shade(wood, -0.4)), circle(208, 48, 2.5, fill=shade(wood, -0.4)),
            circle(132, 80, 2.5, fill=shade(wood, -0.4)), circle(148, 80, 2.5, fill=shade(wood, -0.4))])
        for k in (1, 2) if second else ():  # a blue-painted walkway across the weathered deck
            svg.add(rect(ix0, iy0 + (iy1 - iy0) * k / 3.0 - 20, ix1 - ix0, 40, 0, fill="#4A7AB0", fill_opacity="0.3"))
        svg.add(inner_area(svg, plank, shade(wood, -0.45)))
        # Mooring posts along the deck's edge.
        for y in range(int(iy0) + 60, int(iy1) - 40, 150):
            for x in (ix0 + 6, ix1 - 6):
                svg.add(circle(x, y, 11, fill="#6A4A2A", stroke="#3A2A1A", stroke_width="3"))
                svg.add(circle(x - 3, y - 3, 4, fill="#8A6A4A"))
    elif fam == "plane":
        # Mown grass in broad stripes round the airfield.
        for k, x in enumerate(range(0, W, 90)):
            if k % 2 == 0:
                svg.add(rect(x, 0, 90, H, 0, fill="#FFFFFF", fill_opacity="0.07"))
        svg.add(ground_texture(svg, rng, pal, planet, 0, ly - 40, W, H, 60))
        for x, y in scatter(rng, 7, 0, 0, W, ly - 60):
            svg.add(ellipse(x, y, 70, 26, fill="#FFFFFF", fill_opacity="0.55"))
        # Edge lights all round the loop, just outside it.
        for y in range(ly + 60, bottom - 40, 110):
            for x in (24, W - 24):
                svg.add(circle(x, y, 9, fill="#FFE27A", stroke="#8A6A10", stroke_width="2"))
                svg.add(circle(x, y, 16, fill="#FFE27A", fill_opacity="0.25"))
        for x in range(120, W - 80, 140):
            svg.add(circle(x, bottom + 28, 9, fill="#7FD8FF", stroke="#2A6A8A", stroke_width="2"))
        # Hangars and a windsock along the bottom.
        for k, x in enumerate((120, 400, 680, 960)):
            y = bottom + 80
            col = ["#C8CED6", "#B8C4D0", "#D0C8BC", "#C0CCD8"][k]
            svg.add(style.drop_shadow(x + 14, y + 88, 120, 16, 0.25))
            svg.add(rect(x - 110, y, 220, 90, 18, fill=style.body_fill(svg, col), stroke=shade(col, -0.45),
                         stroke_width="4"))
            for j in range(1, 6):
                svg.add(line(x - 110 + j * 36.6, y + 6, x - 110 + j * 36.6, y + 84, stroke=shade(col, -0.2),
                             stroke_width="3"))
        svg.add(line(980, bottom + 20, 980, bottom + 70, stroke="#6A6F78", stroke_width="5"))
        svg.add(poly([(980, bottom + 20), (1040, bottom + 28), (1040, bottom + 40), (980, bottom + 34)],
                     fill="#FF7A3A", stroke="#8A3A10", stroke_width="2"))
        # The apron inside the taxiway: concrete slabs, a guide line, tie-down rings.
        base = "#BCC2CA" if not second else "#A4ABB4"
        slab = pattern(svg, 130, 130, rotate=45 if second else 0, children=[rect(0, 0, 130, 130, 0, fill=base),
                                       rect(4, 4, 122, 122, 4, fill=shade(base, 0.04)),
                                       line(0, 0, 130, 0, stroke=shade(base, -0.2), stroke_width="3"),
                                       line(0, 0, 0, 130, stroke=shade(base, -0.2), stroke_width="3"),
                                       circle(65, 65, 4, fill="none", stroke=shade(base, -0.3), stroke_width="2")])
        svg.add(inner_area(svg, slab, "#8A929C"))
        if second:  # hold bars across the apron's ends
            for y in (iy0 + 8, iy1 - 30):
                for k in range(12):
                    svg.add(rect(ix0 + 60 + k * 56, y, 40, 16, 3, fill="#E8484A" if k % 2 else "#FFFFFF",
                                 fill_opacity="0.6"))
        cx = (ix0 + ix1) / 2.0
        svg.add(line(cx, iy0 + 30, cx, iy1 - 30, stroke="#FFC12E", stroke_width="6", stroke_opacity="0.55"))
        for y in (iy0 + 30, iy1 - 30):
            sgn = 1 if y < (iy0 + iy1) / 2.0 else -1
            svg.add(path("M%s %s Q%s %s %s %s" % (n(cx), n(y), n(cx), n(y + sgn * 80), n(ix0 + 40), n(y + sgn * 80)),
                         fill="none", stroke="#FFC12E", stroke_width="6", stroke_opacity="0.55"))
        svg.add(circle(cx, (iy0 + iy1) / 2.0, 150, fill="none", stroke="#FFFFFF", stroke_width="5",
                       stroke_opacity="0.25"))
        for k in range(8):
            a = math.radians(k * 45)
            r0, r1 = (150, 190) if k % 2 == 0 else (150, 170)
            svg.add(line(cx + r0 * math.cos(a), (iy0 + iy1) / 2.0 + r0 * math.sin(a), cx + r1 * math.cos(a),
                         (iy0 + iy1) / 2.0 + r1 * math.sin(a), stroke="#FFFFFF", stroke_width="5",
                         stroke_opacity="0.3"))
    else:
        svg.add(ground_texture(svg, rng, pal, planet, 0, ly - 40, W, H, 70))
        # A town along the top edge and a road in front of it.
        svg.add(rect(0, ly - 56, W, 34, 0, fill="#8A8F99"))
        svg.add(line(0, ly - 39, W, ly - 39, stroke="#FFFFFF", stroke_width="4", stroke_dasharray="30 24",
                     stroke_opacity="0.8"))
        for i, x in enumerate(range(90, W, 180)):
            roof = rng.choice(["#E25A4A", "#4A8AE2", "#E2A24A", "#7A5AE2"])
            svg.add(block(x, 150 + (i % 2) * 60, roof) if second else house(x, 170 + (i % 2) * 50, 1.0, roof))
        # Gardens along the bottom: a hedge, flower beds and a pond.
        hedge = shade(pal["accent"], 0.05)
        for x in range(20, W, 64):
            svg.add(circle(x, bottom + 30, 30, fill=hedge, stroke=shade(hedge, -0.4), stroke_width="3"))
            svg.add(circle(x - 8, bottom + 20, 10, fill=shade(hedge, 0.3)))
        svg.add(ellipse(820, bottom + 130, 150, 50, fill=pal["water"], stroke=shade(pal["water"], -0.35),
                        stroke_width="5"))
        svg.add(ellipse(780, bottom + 120, 60, 14, fill="#FFFFFF", fill_opacity="0.35"))
        for x in (120, 300, 480):
            svg.add(rect(x - 70, bottom + 100, 140, 56, 24, fill="#8A5A3A", stroke="#5A3A1A", stroke_width="3"))
            for j in range(5):
                svg.add(circle(x - 52 + j * 26, bottom + 128, 10,
                               fill=["#FF6A8A", "#FFE45A", "#FFFFFF", "#B58CFF", "#FF9A3A"][(j + x) % 5]))
        # A paved square inside the road: slabs in a running bond, a mosaic ring
        # at its heart and a garden strip along the kerb.
        stone = mix("#D2C8B4", pal["ground2"], 0.12) if not second else mix("#C4C8CE", pal["ground2"], 0.12)
        paving = pattern(svg, 120, 80, rotate=45 if second else 0, children=[rect(0, 0, 120, 80, 0, fill=stone),
                                        line(0, 0, 120, 0, stroke=shade(stone, -0.16), stroke_width="2"),
                                        line(0, 40, 120, 40, stroke=shade(stone, -0.16), stroke_width="2"),
                                        line(0, 0, 0, 40, stroke=shade(stone, -0.16), stroke_width="2"),
                                        line(60, 40, 60, 80, stroke=shade(stone, -0.16), stroke_width="2"),
                                        rect(64, 44, 52, 32, 3, fill=shade(stone, 0.06))])
        svg.add(inner_area(svg, paving, shade(stone, -0.4)))
        strip = 34
        svg.add(rect(ix0 - 10, iy0 - 10, ix1 - ix0 + 20, iy1 - iy0 + 20, LOOP_R - LOOP_BAND + 10, fill="none",
                     stroke=pal["ground"], stroke_width=n(2 * strip)))
        for y in range(int(iy0) + 40, int(iy1) - 30, 90):
            for x in (ix0 + 8, ix1 - 8):
                svg.add(circle(x, y, 13, fill=shade(pal["accent"], 0.1), stroke=shade(pal["accent"], -0.4),
                               stroke_width="2"))
        cx, cy = (ix0 + ix1) / 2.0, (iy0 + iy1) / 2.0
        if second:  # a fountain in the middle of the square
            svg.add(circle(cx, cy, 120, fill=shade(stone, -0.12), stroke=shade(stone, -0.4), stroke_width="6"))
            svg.add(circle(cx, cy, 100, fill=svg.radial([(0, shade(pal["water"], 0.3)), (1, pal["water"])])))
            for r in (40, 64, 84):
                svg.add(circle(cx, cy, r, fill="none", stroke="#FFFFFF", stroke_width="3", stroke_opacity="0.35"))
            svg.add(circle(cx, cy, 18, fill=shade(stone, -0.1), stroke=shade(stone, -0.4), stroke_width="4"))
        else:
            for r, op in ((170, 0.18), (120, 0.14), (70, 0.18)):
                svg.add(circle(cx, cy, r, fill="none", stroke=shade(stone, -0.3), stroke_width="8",
                               stroke_opacity=n(op)))
    for x, y in scatter(rng, 9 if fam == "car" else 14, -20, 60, W + 20, ly - 80):
        svg.add(tree(x, y, rng.uniform(0.8, 1.3), shade(pal["accent"], rng.uniform(-0.1, 0.15)),
                     kinds if rng.random() < 0.75 else "rock"))
    if fam != "boat":
        # Trees in the margins beside the loop and in the bottom corners.
        for x, y in [(18, ly + 250), (W - 18, ly + 520), (18, ly + 820), (W - 18, ly + 1100),
                     (40, bottom + 150), (W - 40, bottom + 170)]:
            svg.add(tree(x, y, 0.9, shade(pal["accent"], rng.uniform(-0.1, 0.1)), kinds))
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
