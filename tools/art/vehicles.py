"""Vehicles, seen from above with the nose pointing up (+y on screen).

A family has ten models (body shapes, see MODELS) of four grades each, so
ladder level L is model (L - 1) // 4 and grade (L - 1) % 4 + 1. Neighbouring
levels differ at a glance:
- the body colour steps round the colour wheel by the golden angle per level;
- the grade adds details (stripes, then a spoiler / extra trim, then gold trim);
- the model changes the body every four levels;
- the badge in the lower right shows the model tier (ring colour) and the
  grade (one to four pips).
Status 0 is the parked picture (with a ground shadow), status 1 the running
picture (motion marks behind: exhaust and speed lines, a wake, contrails).
"""

import math

from svg import Svg, circle, ellipse, group, line, path, poly, rect, translate, hsl, shade, mix, n
import style

SIZE = 256
LEVELS = 40  # ten models of four grades
CX = SIZE / 2.0

FAMILY_HUE = {"car": 0, "boat": 200, "plane": 40}

# Badge ring colours per model tier (bronze towards platinum and beyond).
TIER = ["#B0B4BA", "#C98A4B", "#D9DDE3", "#F2C23A", "#58C8E8",
        "#6FD86A", "#E86AD0", "#FF7A3A", "#B58CFF", "#FFFFFF"]

MODELS = {
    "car": ["pebble", "buggy", "roadster", "coupe", "cruiser",
            "rally", "racer", "thunder", "comet", "legend"],
    "boat": ["dinghy", "canoe", "skiff", "sloop", "ketch",
             "schooner", "clipper", "cutter", "frigate", "flagship"],
    "plane": ["glider", "kite", "sparrow", "biplane", "swift",
              "falcon", "condor", "jetstream", "starliner", "skyking"],
}


def body_colour(family, level):
    hue = FAMILY_HUE[family] + (level - 1) * 137.508
    light = 0.50 + 0.06 * ((level - 1) % 2)
    return hsl(hue, 0.68, light)


def badge(model, grade, cx=214, cy=216, r=24):
    ring = TIER[model % len(TIER)]
    out = [circle(cx, cy + 2, r, fill="#000000", fill_opacity="0.3"),
           circle(cx, cy, r, fill=style.INK, stroke=ring, stroke_width="6")]
    spots = {1: [(0, 0)], 2: [(-7, 0), (7, 0)], 3: [(-8, 5), (8, 5), (0, -8)],
             4: [(-7, -7), (7, -7), (-7, 7), (7, 7)]}[grade]
    for dx, dy in spots:
        out.append(circle(cx + dx, cy + dy, 5, fill=ring))
    if model >= 5:  # upper models: a small crown of rays
        for k in range(model - 4):
            a = math.radians(-90 + (k - (model - 5) / 2.0) * 24)
            out.append(line(cx + math.cos(a) * (r + 3), cy + math.sin(a) * (r + 3),
                            cx + math.cos(a) * (r + 10), cy + math.sin(a) * (r + 10),
                            stroke=ring, stroke_width="4", stroke_linecap="round"))
    return out


def capsule(cx, cy, w, h, r_top, r_bottom):
    """A body outline: a rectangle with separately rounded top and bottom."""
    x0, x1 = cx - w / 2.0, cx + w / 2.0
    y0, y1 = cy - h / 2.0, cy + h / 2.0
    rt = min(r_top, w / 2.0, h / 2.0)
    rb = min(r_bottom, w / 2.0, h / 2.0)
    return ("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s "
            "L%s %s Q%s %s %s %sZ" % (
                n(x0 + rt), n(y0), n(x1 - rt), n(y0), n(x1), n(y0), n(x1), n(y0 + rt),
                n(x1), n(y1 - rb), n(x1), n(y1), n(x1 - rb), n(y1),
                n(x0 + rb), n(y1), n(x0), n(y1), n(x0), n(y1 - rb),
                n(x0), n(y0 + rt), n(x0), n(y0), n(x0 + rt), n(y0)))


def outlined(svg, d, colour, sw=style.LINE_WORLD, horizontal=True):
    return path(d, fill=style.body_fill(svg, colour, horizontal), stroke=style.ink_of(colour),
                stroke_width=n(sw), stroke_linejoin="round")


GLASS = "#9FDCF5"
GOLD_TRIM = "#FFD24A"


# ---- cars ----------------------------------------------------------------------

CAR = {
    # length, width, nose radius, tail radius, cabin (start, length, width share), cabin kind, wheels
    "pebble":   (150, 112, 50, 44, (0.30, 0.46, 0.80), "bubble", "hidden"),
    "buggy":    (170, 112, 30, 20, (0.36, 0.40, 0.78), "open", "exposed"),
    "roadster": (192, 108, 44, 26, (0.50, 0.28, 0.74), "open", "hidden"),
    "coupe":    (196, 114, 40, 34, (0.36, 0.38, 0.78), "closed", "hidden"),
    "cruiser":  (216, 118, 30, 26, (0.30, 0.46, 0.80), "closed", "hidden"),
    "rally":    (196, 120, 26, 22, (0.32, 0.42, 0.82), "closed", "hidden"),
    "racer":    (220, 62, 30, 12, (0.42, 0.20, 0.80), "open", "wide"),
    "thunder":  (216, 128, 22, 20, (0.40, 0.36, 0.80), "closed", "hidden"),
    "comet":    (214, 112, 56, 14, (0.34, 0.30, 0.62), "canopy", "hidden"),
    "legend":   (222, 132, 60, 24, (0.34, 0.32, 0.64), "canopy", "none"),
}


def car(svg, model, grade, colour, running):
    name = MODELS["car"][model]
    L, W, rn, rt, (c0, cl, cw), cabin, wheels = CAR[name]
    cy = CX - 4
    top = cy - L / 2.0
    out = []
    ink = style.ink_of(colour)
    # Wheels first (under the body).
    wh = max(34, L * 0.2)
    ww = 24 if wheels != "wide" else 30
    if wheels != "none":
        for fy in (0.2, 0.78):
            for sx in (-1, 1):
                inset = {"hidden": 10, "exposed": -8, "wide": -26}[wheels]
                x = CX + sx * (W / 2.0 - inset) - ww / 2.0
                out.append(rect(x, top + L * fy - wh / 2.0, ww, wh, 7, fill="#2A2A33",
                                stroke="#111118", stroke_width="2"))
                out.append(rect(x + 5, top + L * fy - wh / 2.0 + 5, ww - 10, 5, 2, fill="#55555F"))
    if name == "racer":  # front and rear wings
        out.append(outlined(svg, capsule(CX, top + 10, W + 70, 16, 6, 6), colour))
        out.append(outlined(svg, capsule(CX, top + L - 8, W + 56, 22, 4, 4), shade(colour, -0.2)))
    if name == "legend":  # side thrusters
        for sx in (-1, 1):
            out.append(outlined(svg, capsule(CX + sx * (W / 2.0 + 6), top + L * 0.7, 22, 70, 10, 10),
                                shade(colour, -0.25)))
    out.append(outlined(svg, capsule(CX, cy, W, L, rn, rt), colour))
    # Side gloss.
    out.append(path(capsule(CX - W * 0.22, cy, W * 0.18, L * 0.82, rn * 0.3, rt * 0.3),
                    fill="#FFFFFF", fill_opacity="0.18"))
    # Stripes (grade 2 up; the muscle car always has them).
    if grade >= 2 or name == "thunder":
        for sx in (-1, 1):
            out.append(rect(CX + sx * 9 - 5, top + 8, 10, L - 16, 4, fill="#FFFFFF", fill_opacity="0.85"))
    # Cabin.
    y0 = top + L * c0
    h = L * cl
    w = W * cw
    if cabin == "closed":
        out.append(path(capsule(CX, y0 + h / 2, w, h, 16, 12), fill=shade(colour, -0.15), stroke=ink,
                         stroke_width="2"))
        out.append(path(capsule(CX, y0 + h * 0.16, w * 0.86, h * 0.26, 12, 4), fill=GLASS, stroke=ink,
                         stroke_width="2"))
        out.append(path(capsule(CX, y0 + h * 0.88, w * 0.8, h * 0.16, 3, 8), fill=GLASS, stroke=ink,
                         stroke_width="2"))
        out.append(rect(CX - w * 0.3, y0 + h * 0.36, w * 0.6, h * 0.34, 8, fill=shade(colour, 0.25)))
    elif cabin == "bubble":
        out.append(ellipse(CX, y0 + h / 2, w / 2, h / 2, fill=GLASS, stroke=ink, stroke_width="2"))
        out.append(ellipse(CX - w * 0.15, y0 + h * 0.32, w * 0.16, h * 0.14, fill="#FFFFFF", fill_opacity="0.7"))
    elif cabin == "canopy":
        out.append(path(capsule(CX, y0 + h / 2, w, h, w / 2, w / 3), fill=mix(GLASS, "#3050A0", 0.35),
                         stroke=ink, stroke_width="2"))
        out.append(ellipse(CX - w * 0.15, y0 + h * 0.3, w * 0.12, h * 0.18, fill="#FFFFFF", fill_opacity="0.6"))
    else:  # open cockpit: seats and a roll bar
        out.append(path(capsule(CX, y0 + h / 2, w, h, 10, 10), fill="#3A2A2A", stroke=ink, stroke_width="2"))
        seats = 1 if name == "racer" else 2
        for k in range(seats):
            sx = 0 if seats == 1 else (-1 if k == 0 else 1) * w * 0.24
            out.append(rect(CX + sx - w * 0.17, y0 + h * 0.3, w * 0.34, h * 0.5, 6, fill="#C0392B",
                            stroke="#5A1010", stroke_width="2"))
        out.append(rect(CX - w * 0.5, y0 + h * 0.82, w, 6, 3, fill="#DDDDDD", stroke=ink, stroke_width="1.5"))
        out.append(rect(CX - w * 0.44, y0 - 6, w * 0.88, 6, 3, fill=GLASS, stroke=ink, stroke_width="1.5"))
    # Model extras.
    if name == "rally":
        out.append(rect(CX - w * 0.44, y0 + h * 0.4, w * 0.88, 8, 3, fill="#333", stroke=ink, stroke_width="1.5"))
        for k in range(4):
            out.append(circle(CX - w * 0.33 + k * w * 0.22, y0 + h * 0.4 + 4, 5, fill="#FFF6B0",
                              stroke=ink, stroke_width="1.5"))
    if name == "thunder":
        out.append(rect(CX - 16, top + L * 0.12, 32, L * 0.16, 6, fill=shade(colour, -0.35), stroke=ink,
                        stroke_width="2"))
    if name in ("comet", "legend"):
        for sx in (-1, 1):
            out.append(poly([(CX + sx * W * 0.3, top + L * 0.78), (CX + sx * W * 0.56, top + L * 0.98),
                             (CX + sx * W * 0.22, top + L * 0.96)], fill=shade(colour, -0.3),
                            stroke=ink, stroke_width="2", stroke_linejoin="round"))
    # Grade 3 up: spoiler and mirrors.
    if grade >= 3 and name not in ("racer",):
        out.append(rect(CX - W * 0.5 - 4, top + L - 14, W + 8, 12, 5, fill=shade(colour, -0.4), stroke=ink,
                        stroke_width="2"))
        for sx in (-1, 1):
            out.append(ellipse(CX + sx * (W / 2.0 + 4), y0 + 4, 7, 5, fill=colour, stroke=ink, stroke_width="2"))
    # Grade 4: gold trim round the body.
    if grade >= 4:
        out.append(path(capsule(CX, cy, W - 10, L - 10, rn - 5, rt - 5), fill="none", stroke=GOLD_TRIM,
                         stroke_width="3", stroke_opacity="0.9"))
    # Lights: white-yellow at the nose, red at the tail.
    for sx in (-1, 1):
        out.append(ellipse(CX + sx * W * 0.3, top + 7, 8, 5, fill="#FFF8C8", stroke=ink, stroke_width="1.5"))
        out.append(rect(CX + sx * W * 0.3 - 7, top + L - 8, 14, 5, 2, fill="#E03030"))
    behind = []
    if running:
        # Headlight beams and exhaust puffs with speed lines.
        for sx in (-1, 1):
            behind.append(poly([(CX + sx * W * 0.3 - 6, top + 4), (CX + sx * W * 0.3 + 6, top + 4),
                                (CX + sx * W * 0.3 + 18, top - 30), (CX + sx * W * 0.3 - 18, top - 30)],
                               fill="#FFF8C8", fill_opacity="0.45"))
        for k, (dx, r) in enumerate([(-16, 9), (16, 7), (0, 11)]):
            behind.append(circle(CX + dx, top + L + 10 + k * 6, r, fill="#FFFFFF", fill_opacity="0.55"))
        for sx in (-1, 1):
            for k in range(2):
                x = CX + sx * (W / 2.0 + 8 + k * 8)
                behind.append(line(x, top + L * 0.55 + k * 10, x, top + L + 14 + k * 6, stroke="#FFFFFF",
                                   stroke_opacity="0.6", stroke_width="3", stroke_linecap="round"))
    return behind + out


# ---- boats ---------------------------------------------------------------------

BOAT = {
    # length, width, stern ("square", "round", "point"), deck kind, sails, cabin
    "dinghy":   (140, 96, "round", "oars", 0, None),
    "canoe":    (196, 58, "point", "paddle", 0, None),
    "skiff":    (170, 86, "square", "motor", 0, None),
    "sloop":    (190, 84, "round", "sail", 1, None),
    "ketch":    (204, 88, "round", "sail", 2, None),
    "schooner": (214, 92, "square", "sail", 2, "small"),
    "clipper":  (226, 90, "square", "sail", 3, None),
    "cutter":   (208, 96, "square", "motor", 0, "long"),
    "frigate":  (224, 104, "square", "motor", 0, "tower"),
    "flagship": (228, 116, "round", "motor", 0, "decks"),
}


def hull_path(cx, top, L, W, stern):
    bot = top + L
    bow = top + L * 0.34
    if stern == "point":
        return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s "
                "C%s %s %s %s %s %sZ" % (
                    n(cx), n(top), n(cx + W * 0.4), n(top + L * 0.12), n(cx + W / 2), n(bow),
                    n(cx + W / 2), n(top + L / 2), n(cx + W / 2), n(bot - L * 0.16), n(cx + W * 0.3),
                    n(bot - L * 0.04), n(cx), n(bot), n(cx - W * 0.3), n(bot - L * 0.04), n(cx - W / 2),
                    n(bot - L * 0.16), n(cx - W / 2), n(top + L / 2), n(cx - W / 2), n(bow),
                    n(cx - W * 0.4), n(top + L * 0.12), n(cx), n(top)))
    r = W * 0.45 if stern == "round" else 10
    return ("M%s %s C%s %s %s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s "
            "C%s %s %s %s %s %sZ" % (
                n(cx), n(top), n(cx + W * 0.42), n(top + L * 0.1), n(cx + W / 2), n(bow - L * 0.1),
                n(cx + W / 2), n(bow), n(cx + W / 2), n(bot - r), n(cx + W / 2), n(bot), n(cx + W / 2 - r),
                n(bot), n(cx - W / 2 + r), n(bot), n(cx - W / 2), n(bot), n(cx - W / 2), n(bot - r),
                n(cx - W / 2), n(bow), n(cx - W / 2), n(bow - L * 0.1), n(cx - W * 0.42), n(top + L * 0.1),
                n(cx), n(top)))


def boat(svg, model, grade, colour, running):
    name = MODELS["boat"][model]
    L, W, stern, deck, sails, cabin = BOAT[name]
    top = CX - L / 2.0 - 4
    ink = style.ink_of(colour)
    out = []
    if running:
        # Wake: foam V behind the stern and spray at the bow.
        bot = top + L
        out.append(poly([(CX - W * 0.45, bot - 10), (CX + W * 0.45, bot - 10), (CX + W * 0.95, SIZE),
                         (CX - W * 0.95, SIZE)], fill="#FFFFFF", fill_opacity="0.45"))
        out.append(poly([(CX - W * 0.25, bot - 6), (CX + W * 0.25, bot - 6), (CX + W * 0.5, SIZE),
                         (CX - W * 0.5, SIZE)], fill="#FFFFFF", fill_opacity="0.55"))
        for sx in (-1, 1):
            out.append(path("M%s %s Q%s %s %s %s" % (n(CX), n(top - 2), n(CX + sx * W * 0.6), n(top + 6),
                                                      n(CX + sx * W * 0.75), n(top + L * 0.35)),
                            fill="none", stroke="#FFFFFF", stroke_width="6", stroke_opacity="0.7",
                            stroke_linecap="round"))
    out.append(path(hull_path(CX, top, L, W, stern), fill=style.body_fill(svg, colour, True), stroke=ink,
                    stroke_width=n(style.LINE_WORLD), stroke_linejoin="round"))
    # Deck inside the hull (wood or white).
    deck_col = "#D9A66A" if model < 7 else "#F2F2F2"
    out.append(path(hull_path(CX, top + 16, L - 30, W - 30, stern), fill=deck_col,
                    stroke=shade(deck_col, -0.35), stroke_width="2"))
    if model < 7:
        for k in range(1, 6):
            y = top + 16 + (L - 30) * k / 6.0
            out.append(line(CX - W * 0.3, y, CX + W * 0.3, y, stroke=shade(deck_col, -0.2), stroke_width="1.5"))
    # Grade 2 up: a band of colour along the gunwale.
    if grade >= 2:
        out.append(path(hull_path(CX, top + 4, L - 8, W - 6, stern), fill="none", stroke="#FFFFFF",
                        stroke_width="3", stroke_opacity="0.85"))
    if deck == "oars":
        for sx in (-1, 1):
            out.append(line(CX + sx * 16, top + L * 0.5, CX + sx * (W / 2 + 30), top + L * 0.62, stroke="#8A5A2A",
                            stroke_width="6", stroke_linecap="round"))
        out.append(rect(CX - W * 0.36, top + L * 0.48, W * 0.72, 14, 4, fill="#A8743E", stroke="#5A3A1A",
                        stroke_width="2"))
    if deck == "paddle":
        out.append(line(CX - W - 4, top + L * 0.58, CX + W + 4, top + L * 0.42, stroke="#8A5A2A", stroke_width="6",
                        stroke_linecap="round"))
        for sx in (-1, 1):
            out.append(ellipse(CX + sx * (W + 4), top + L * (0.5 - sx * 0.08), 10, 6, fill="#A8743E",
                               stroke="#5A3A1A", stroke_width="2"))
    if deck == "motor":
        out.append(rect(CX - 14, top + L - 6, 28, 22, 6, fill="#3A3A44", stroke="#111", stroke_width="2"))
    if cabin:
        cl = {"small": 0.2, "long": 0.34, "tower": 0.3, "decks": 0.44}[cabin]
        cw = {"small": 0.5, "long": 0.66, "tower": 0.6, "decks": 0.74}[cabin]
        y0 = top + L * 0.38
        out.append(path(capsule(CX, y0 + L * cl / 2, W * cw, L * cl, 14, 8), fill=style.body_fill(svg, "#F4F4F4"),
                        stroke=ink, stroke_width="2"))
        out.append(path(capsule(CX, y0 + 8, W * cw * 0.8, 12, 6, 3), fill=GLASS, stroke=ink, stroke_width="1.5"))
        if cabin == "tower":
            out.append(circle(CX, y0 + L * cl * 0.6, 10, fill="#C8CCD4", stroke=ink, stroke_width="2"))
            out.append(line(CX, y0 + L * cl * 0.6, CX, y0 - 14, stroke=ink, stroke_width="3"))
        if cabin == "decks":
            out.append(path(capsule(CX, y0 + L * cl * 0.55, W * cw * 0.7, L * cl * 0.55, 12, 6),
                            fill=style.body_fill(svg, "#FFFFFF"), stroke=ink, stroke_width="2"))
            out.append(ellipse(CX, y0 + L * cl * 0.75, 12, 16, fill=colour, stroke=ink, stroke_width="2"))
    for k in range(sails):
        # A mast, a boom and a sail bellied to one side, seen from above.
        my = top + L * (0.28 + k * (0.5 / max(1, sails)))
        if sails == 1:
            my = top + L * 0.36
        out.append(circle(CX, my, 5, fill="#6A4A2A"))
        side = -1 if k % 2 == 0 else 1
        boom = L * (0.34 if sails == 1 else 0.22)
        out.append(line(CX, my, CX + side * 8, my + boom, stroke="#6A4A2A", stroke_width="4", stroke_linecap="round"))
        out.append(path("M%s %s Q%s %s %s %sZ" % (n(CX), n(my), n(CX + side * W * 0.62), n(my + boom * 0.4),
                                                  n(CX + side * 8), n(my + boom)),
                        fill="#FFFDF4", stroke="#8A8070", stroke_width="2", stroke_linejoin="round"))
        if grade >= 3:
            out.append(path("M%s %s Q%s %s %s %s" % (n(CX + side * 3), n(my + boom * 0.3), n(CX + side * W * 0.35),
                                                      n(my + boom * 0.45), n(CX + side * 6), n(my + boom * 0.7)),
                            fill="none", stroke=colour, stroke_width="5"))
    if grade >= 3 and not sails:
        # Flag at the stern and a life ring.
        out.append(poly([(CX, top + L - 14), (CX + 22, top + L - 8), (CX, top + L - 2)], fill=style.RED,
                        stroke=ink, stroke_width="1.5"))
        out.append(circle(CX - W * 0.3, top + L * 0.3, 8, fill="none", stroke="#FF6A3A", stroke_width="5"))
    if grade >= 4:
        out.append(path(hull_path(CX, top + 2, L - 4, W - 2, stern), fill="none", stroke=GOLD_TRIM,
                        stroke_width="3"))
        out.append(circle(CX, top + 14, 6, fill=GOLD_TRIM, stroke=ink, stroke_width="1.5"))
    return out


# ---- planes --------------------------------------------------------------------

PLANE = {
    # fuselage length, width; wing span, chord, sweep (px the tip sits back), wing place (share of length);
    # engines ("nose", "wing2", "wing4", "tail", "jet", "none"); tail span
    "glider":    (170, 22, 236, 26, 4, 0.38, "none", 64),
    "kite":      (150, 30, 150, 70, 60, 0.34, "none", 0),
    "sparrow":   (160, 34, 200, 40, 2, 0.32, "nose", 80),
    "biplane":   (166, 36, 196, 38, 0, 0.26, "nose", 80),
    "swift":     (190, 34, 190, 46, 20, 0.36, "nose", 76),
    "falcon":    (200, 34, 170, 60, 60, 0.42, "jet", 70),
    "condor":    (214, 42, 230, 44, 36, 0.40, "wing2", 92),
    "jetstream": (210, 36, 176, 40, 44, 0.46, "tail", 76),
    "starliner": (226, 46, 236, 52, 56, 0.40, "wing4", 100),
    "skyking":   (220, 40, 190, 120, 100, 0.30, "jet", 0),
}


def plane(svg, model, grade, colour, running):
    name = MODELS["plane"][model]
    L, W, span, chord, sweep, wpos, engines, tail = PLANE[name]
    top = CX - L / 2.0 - 2
    ink = style.ink_of(colour)
    wing_col = shade(colour, -0.1)
    out = []
    behind = []
    wy = top + L * wpos

    def wing(y, sp, ch, sw, col):
        pts = [(CX - W / 2, y), (CX - sp / 2, y + sw), (CX - sp / 2, y + sw + ch * 0.5),
               (CX - W / 2, y + ch), (CX + W / 2, y + ch), (CX + sp / 2, y + sw + ch * 0.5),
               (CX + sp / 2, y + sw), (CX + W / 2, y)]
        if name in ("kite", "skyking"):
            pts = [(CX, y - ch * 0.3), (CX + sp / 2, y + sw), (CX + sp * 0.2, y + sw + 6), (CX, y + ch),
                   (CX - sp * 0.2, y + sw + 6), (CX - sp / 2, y + sw)]
        return poly(pts, fill=style.body_fill(svg, col, False), stroke=style.ink_of(col),
                    stroke_width=n(style.LINE_WORLD), stroke_linejoin="round")

    if running:
        for sx in (-1, 1):
            x = CX + sx * span * 0.46
            behind.append(line(x, wy + sweep + chord * 0.5, x, SIZE - 4, stroke="#FFFFFF", stroke_width="6",
                               stroke_opacity="0.55", stroke_linecap="round"))
        behind.append(line(CX, top + L, CX, SIZE - 2, stroke="#FFFFFF", stroke_width="8", stroke_opacity="0.35",
                           stroke_linecap="round"))
    # Ground shadow of the parked plane is drawn by the caller; wings go under the fuselage.
    if tail:
        out.append(wing(top + L - 34, tail, 22, 8, wing_col))
    out.append(wing(wy, span, chord, sweep, wing_col))
    if name == "biplane":
        out.append(wing(wy + chord + 14, span * 0.9, chord * 0.8, 0, shade(colour, 0.12)))
        for sx in (-1, 1):
            out.append(line(CX + sx * span * 0.32, wy + 6, CX + sx * span * 0.32, wy + chord + 20, stroke=ink,
                            stroke_width="3"))
    # Engines.
    eng = []
    if engines == "wing2":
        eng = [-0.28, 0.28]
    elif engines == "wing4":
        eng = [-0.36, -0.2, 0.2, 0.36]
    for f in eng:
        ex = CX + f * span
        ey = wy + sweep * abs(f) * 2 - 10
        out.append(path(capsule(ex, ey + 14, 16, 38, 8, 4), fill=style.body_fill(svg, "#D8DCE4"), stroke=ink,
                        stroke_width="2"))
        if running:
            behind.append(line(ex, ey + 34, ex, SIZE - 2, stroke="#FFFFFF", stroke_width="5", stroke_opacity="0.5",
                               stroke_linecap="round"))
    if engines == "tail":
        for sx in (-1, 1):
            out.append(path(capsule(CX + sx * (W / 2 + 8), top + L * 0.78, 16, 34, 8, 4),
                            fill=style.body_fill(svg, "#D8DCE4"), stroke=ink, stroke_width="2"))
    # Fuselage.
    out.append(path(capsule(CX, top + L / 2, W, L, W / 2, W / 3), fill=style.body_fill(svg, colour, True),
                    stroke=ink, stroke_width=n(style.LINE_WORLD)))
    out.append(path(capsule(CX - W * 0.18, top + L / 2, W * 0.2, L * 0.8, W * 0.1, W * 0.1), fill="#FFFFFF",
                    fill_opacity="0.25"))
    # Cockpit.
    out.append(path(capsule(CX, top + L * 0.16, W * 0.6, L * 0.14, W * 0.3, W * 0.2), fill=GLASS, stroke=ink,
                    stroke_width="2"))
    if engines == "nose":
        if running:
            out.append(ellipse(CX, top - 2, span * 0.22, 6, fill="#FFFFFF", fill_opacity="0.5", stroke="#C8C8C8",
                               stroke_width="1.5"))
        else:
            out.append(rect(CX - 34, top - 6, 68, 8, 4, fill="#444", stroke="#111", stroke_width="1.5"))
        out.append(circle(CX, top + 2, 7, fill="#E8E8E8", stroke=ink, stroke_width="2"))
    if engines == "jet" and running:
        behind.append(poly([(CX - 10, top + L - 4), (CX + 10, top + L - 4), (CX, top + L + 40)], fill="#FFB347",
                           fill_opacity="0.8"))
    # Grade 2 up: a stripe down the back; 3 up: wingtip lights; 4: gold trim.
    if grade >= 2:
        out.append(rect(CX - 4, top + L * 0.28, 8, L * 0.6, 4, fill="#FFFFFF", fill_opacity="0.85"))
    if grade >= 3:
        out.append(circle(CX - span * 0.46, wy + sweep + 6, 6, fill="#FF3A3A", stroke=ink, stroke_width="1.5"))
        out.append(circle(CX + span * 0.46, wy + sweep + 6, 6, fill="#3AE05A", stroke=ink, stroke_width="1.5"))
    if grade >= 4:
        out.append(path(capsule(CX, top + L / 2, W - 8, L - 8, W / 2 - 4, W / 3 - 4), fill="none", stroke=GOLD_TRIM,
                        stroke_width="3"))
    return behind + out


DRAW = {"car": car, "boat": boat, "plane": plane}


def picture(family, level, status):
    model = min(9, (level - 1) // 4)
    grade = (level - 1) % 4 + 1
    colour = body_colour(family, level)
    svg = Svg(SIZE, SIZE)
    running = status == 1
    if not running:
        svg.add(style.drop_shadow(CX + 8, CX + 14, 96 if family != "plane" else 110, 100 if family != "plane" else 70,
                                  0.22))
    svg.add(DRAW[family](svg, model, grade, colour, running))
    svg.add(badge(model, grade))
    return svg


def catalogue(tracks):
    """tracks: {image track id: (family, number of levels)}."""
    out = {}
    for track, (family, levels) in sorted(tracks.items()):
        for level in range(1, levels + 1):
            for status in (0, 1):
                key = "Res/AutomobileSprite/%d/auto_%d_%02d" % (track, status, level)
                out[key] = (lambda f=family, l=level, s=status: picture(f, l, s))
    return out
