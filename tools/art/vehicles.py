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

Higher levels are grander: the vehicle grows from SCALE_MIN of the picture at
level 1 to the full picture at the top level, and from the fourth model on it
stands in a glow of its tier colour that brightens with the model, with
sparkles round the last models.

Each image track has its own line of vehicles: the first three image tracks
(car, boat, plane) draw the classic line (MODELS), the next three the modern
line (MODELS2: city and work cars, motor boats and ships, special aircraft),
painted two-tone from another part of the colour wheel.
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
MODELS2 = {
    "car": ["hatch", "van", "pickup", "taxi", "jeep", "bus", "truck", "limo", "engine", "hyper"],
    "boat": ["runabout", "speedboat", "trawler", "tug", "hovercraft", "catamaran", "ferry", "tanker",
             "boxship", "liner"],
    "plane": ["seaplane", "duster", "copter", "twinprop", "freighter", "stealth", "jumbo", "concorde",
              "shuttle", "orbiter"],
}
FAMILY_HUE2 = {"car": 95, "boat": 330, "plane": 160}
SCALE_MIN = 0.8


def body_colour(family, level, line=0):
    if line:
        hue = FAMILY_HUE2[family] + (level - 1) * 137.508
        return hsl(hue, 0.58, 0.54 + 0.05 * ((level - 1) % 2))
    hue = FAMILY_HUE[family] + (level - 1) * 137.508
    light = 0.50 + 0.06 * ((level - 1) % 2)
    return hsl(hue, 0.68, light)


def glow(svg, model, level):
    """The aura behind a vehicle of the upper models: tier colour, stronger per model."""
    if model < 3:
        return []
    col = TIER[model % len(TIER)]
    a = min(0.75, 0.22 + 0.07 * (model - 3))
    r = 112 + 3 * (model - 3)
    # Flat rings rather than a smooth gradient: the same halo in a cartoon
    # style, and a picture a third the size as a PNG.
    out = [circle(CX, CX - 4, r * f, fill=col, fill_opacity=n(a * w)) for f, w in ((1.0, 0.3), (0.8, 0.4), (0.6, 0.5))]
    if model >= 6:
        # Sparkles: four-pointed stars round the vehicle, more on the higher models.
        count = 3 + (model - 6) + (level - 1) % 4 // 2
        for k in range(count):
            ang = math.radians(-60 + k * 360.0 / count)
            x, y = CX + math.cos(ang) * 104, CX - 4 + math.sin(ang) * 104
            sz = 9 + 2 * (model - 6)
            out.append(poly(style.star_points(x, y, sz, sz * 0.28, 4, -90), fill="#FFFFFF", fill_opacity="0.9",
                            stroke=col, stroke_width="1.5", stroke_linejoin="round"))
    if model >= 9:
        out.append(circle(CX, CX - 4, 118, fill="none", stroke=style.GOLD, stroke_width="4", stroke_opacity="0.7",
                          stroke_dasharray="10 8"))
    return out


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


def closed_cabin(x, y0, w, h, colour, ink, roof=None):
    """A closed cabin from above: roof, windscreen, rear window and a window
    strip down each side, with a glint on the windscreen."""
    roof = roof or shade(colour, -0.15)
    out = [path(capsule(x, y0 + h / 2, w, h, 16, 12), fill=roof, stroke=ink, stroke_width="2"),
           path(capsule(x, y0 + h * 0.16, w * 0.86, h * 0.26, 12, 4), fill=GLASS, stroke=ink, stroke_width="2"),
           path(capsule(x, y0 + h * 0.88, w * 0.8, h * 0.16, 3, 8), fill=GLASS, stroke=ink, stroke_width="2")]
    for sx in (-1, 1):
        out.append(rect(x + sx * (w / 2 - 7) - 4, y0 + h * 0.33, 8, h * 0.44, 4, fill=GLASS, stroke=ink,
                        stroke_width="1.5"))
    out.append(rect(x - w * 0.26, y0 + h * 0.36, w * 0.52, h * 0.36, 8, fill=shade(roof, 0.3)))
    out.append(line(x - w * 0.28, y0 + h * 0.22, x - w * 0.12, y0 + h * 0.08, stroke="#FFFFFF", stroke_width="3",
                    stroke_opacity="0.8", stroke_linecap="round"))
    return out


def car_wheels(top, L, W, at=(0.2, 0.78), ww=24, wh=None, out_by=8):
    """Four (or more) tyres seen from above, out_by pixels past the body's side."""
    wh = wh or max(34, L * 0.18)
    out = []
    for fy in at:
        for sx in (-1, 1):
            x = CX + sx * (W / 2.0 + out_by - ww / 2.0) - ww / 2.0
            out.append(rect(x, top + L * fy - wh / 2.0, ww, wh, 7, fill="#2A2A33", stroke="#111118",
                            stroke_width="2"))
            out.append(rect(x + 5, top + L * fy - wh / 2.0 + 5, ww - 10, 5, 2, fill="#55555F"))
    return out


# ---- cars ----------------------------------------------------------------------

CAR = {
    # length, width, nose radius, tail radius, cabin (start, length, width share), cabin kind, wheels
    "pebble":   (172, 110, 44, 34, (0.30, 0.44, 0.84), "closed", "exposed"),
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
                inset = {"hidden": 3, "exposed": -8, "wide": -26}[wheels]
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
        out.extend(closed_cabin(x=CX, y0=y0, w=w, h=h, colour=colour, ink=ink))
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
    return (car_motion(top, L, W) if running else []) + out


def car_motion(top, L, W):
    """Headlight beams ahead, exhaust puffs and speed lines behind."""
    behind = []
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
    return behind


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


def boat_motion(top, L, W):
    """A foam V behind the stern and spray at the bow."""
    out = []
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
    return out


def boat(svg, model, grade, colour, running):
    name = MODELS["boat"][model]
    L, W, stern, deck, sails, cabin = BOAT[name]
    top = CX - L / 2.0 - 4
    ink = style.ink_of(colour)
    out = []
    if running:
        out.extend(boat_motion(top, L, W))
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


def plane(svg, model, grade, colour, running, name=None):
    name = name or MODELS["plane"][model]
    L, W, span, chord, sweep, wpos, engines, tail = PLANE[name] if name in PLANE else PLANE2[name]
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
        if name in ("concorde", "shuttle", "orbiter"):
            # A delta: from the root at y back to the tips, a straight trailing edge.
            k = 0.55 if name == "concorde" else 0.2
            pts = [(CX - W / 2, y), (CX - sp * k / 2, y + sw * 0.55), (CX - sp / 2, y + sw),
                   (CX - sp / 2, y + ch), (CX + sp / 2, y + ch), (CX + sp / 2, y + sw),
                   (CX + sp * k / 2, y + sw * 0.55), (CX + W / 2, y)]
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
        if name in ("twinprop", "freighter"):
            if running:
                out.append(ellipse(ex, ey - 2, 26, 5, fill="#FFFFFF", fill_opacity="0.5", stroke="#C8C8C8",
                                   stroke_width="1.5"))
            else:
                out.append(rect(ex - 24, ey - 5, 48, 7, 3, fill="#444", stroke="#111", stroke_width="1.5"))
    if name == "concorde":  # two pairs of engines under the wing's rear
        for sx in (-1, 1):
            out.append(rect(CX + sx * 34 - 12, wy + chord * 0.62, 24, 40, 4, fill=style.body_fill(svg, "#D8DCE4"),
                            stroke=ink, stroke_width="2"))
            if running:
                behind.append(poly([(CX + sx * 34 - 8, wy + chord), (CX + sx * 34 + 8, wy + chord),
                                    (CX + sx * 34, wy + chord + 44)], fill="#FFB347", fill_opacity="0.8"))
    if name == "seaplane":  # floats under the wing
        for sx in (-1, 1):
            out.append(path(capsule(CX + sx * 46, top + L * 0.5, 20, L * 0.72, 10, 6),
                            fill=style.body_fill(svg, "#E8ECF2", True), stroke=ink, stroke_width="2"))
    if name == "duster":  # the spray bar along the trailing edge
        out.append(line(CX - span * 0.44, wy + chord + 4, CX + span * 0.44, wy + chord + 4, stroke="#6A6F78",
                        stroke_width="4"))
        for k in range(9):
            x = CX - span * 0.4 + k * span * 0.1
            out.append(circle(x, wy + chord + 4, 3, fill="#3A3F48"))
            if running:
                out.append(poly([(x - 3, wy + chord + 6), (x + 3, wy + chord + 6), (x + 9, wy + chord + 40),
                                 (x - 9, wy + chord + 40)], fill="#D8F0C8", fill_opacity="0.5"))
    if name in ("orbiter", "shuttle"):  # twin fins / tail fin
        fins = (-1, 1) if name == "orbiter" else (0,)
        for sx in fins:
            x = CX + sx * W * 0.6
            out.append(poly([(x, top + L * 0.62), (x + 5, top + L * 0.98), (x - 5, top + L * 0.98)],
                            fill=shade(colour, -0.3), stroke=ink, stroke_width="2", stroke_linejoin="round"))
    if engines == "tail":
        for sx in (-1, 1):
            out.append(path(capsule(CX + sx * (W / 2 + 8), top + L * 0.78, 16, 34, 8, 4),
                            fill=style.body_fill(svg, "#D8DCE4"), stroke=ink, stroke_width="2"))
    # Fuselage.
    out.append(path(capsule(CX, top + L / 2, W, L, W / 2, W / 3), fill=style.body_fill(svg, colour, True),
                    stroke=ink, stroke_width=n(style.LINE_WORLD)))
    out.append(path(capsule(CX - W * 0.18, top + L / 2, W * 0.2, L * 0.8, W * 0.1, W * 0.1), fill="#FFFFFF",
                    fill_opacity="0.25"))
    if name == "shuttle":  # the black heat shield at the nose
        out.append(path(capsule(CX, top + L * 0.08, W * 0.9, L * 0.16, W * 0.45, 4), fill=DARK))
    if name == "jumbo":  # the upper deck hump
        out.append(path(capsule(CX, top + L * 0.2, W * 0.7, L * 0.26, W * 0.35, W * 0.3), fill=shade(colour, 0.15),
                        stroke=ink, stroke_width="2"))
    # Cockpit.
    out.append(path(capsule(CX, top + L * 0.16, W * 0.6, L * 0.14, W * 0.3, W * 0.2), fill=GLASS, stroke=ink,
                    stroke_width="2"))
    if name in ("jumbo", "freighter", "twinprop"):  # a row of cabin windows down each side
        for k in range(int(L * 0.5 // 12)):
            for sx in (-1, 1):
                out.append(rect(CX + sx * (W / 2 - 5) - 2, top + L * 0.3 + k * 12, 4, 7, 1, fill=GLASS))
    if name in ("shuttle", "orbiter") :  # engine bells, glowing when running
        for dx in ((-12, 0, 12) if name == "shuttle" else (-10, 10)):
            out.append(circle(CX + dx, top + L - 4, 8, fill="#3A3F48", stroke=ink, stroke_width="2"))
            if running:
                behind.append(poly([(CX + dx - 7, top + L), (CX + dx + 7, top + L), (CX + dx, top + L + 46)],
                                   fill="#FF9A3A", fill_opacity="0.85"))
                behind.append(poly([(CX + dx - 4, top + L), (CX + dx + 4, top + L), (CX + dx, top + L + 26)],
                                   fill="#FFF2A0", fill_opacity="0.9"))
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


# ---- the modern line (the second three image tracks) ----------------------------

ROOF = "#F4F1EA"   # the two-tone line's light roof and deck colour
DARK = "#2E3440"


def grade_marks(svg, out, grade, colour, ink, body_d, inner_d, sides):
    """Shared grade details of the modern line: side stripes (2), and gold trim (4).
    sides: (x offset from the centre, y top, length) of the side stripes."""
    dx, y0, ln = sides
    if grade >= 2:
        for sx in (-1, 1):
            out.append(rect(CX + sx * dx - 3, y0, 6, ln, 3, fill=style.GOLD if grade >= 4 else "#FFFFFF",
                            fill_opacity="0.9"))
    if grade >= 4:
        out.append(path(inner_d, fill="none", stroke=GOLD_TRIM, stroke_width="3", stroke_opacity="0.9"))


CAR2 = {
    # length, width, nose radius, tail radius
    "hatch": (176, 112, 40, 28), "van": (200, 112, 26, 14), "pickup": (206, 114, 30, 12),
    "taxi": (204, 112, 36, 28), "jeep": (194, 126, 16, 12), "bus": (230, 104, 22, 16),
    "truck": (232, 116, 20, 8), "limo": (236, 106, 40, 30), "engine": (234, 120, 20, 10),
    "hyper": (222, 136, 66, 22),
}


def car2(svg, model, grade, colour, running):
    name = MODELS2["car"][model]
    L, W, rn, rt = CAR2[name]
    cy = CX - 4
    top = cy - L / 2.0
    ink = style.ink_of(colour)
    out = []
    long_ = name in ("bus", "truck", "engine")
    at = (0.15, 0.68, 0.84) if long_ else ((0.18, 0.8) if name != "limo" else (0.16, 0.84))
    out += car_wheels(top, L, W, at, ww=30 if name in ("jeep", "hyper") or long_ else 24,
                      out_by=12 if name in ("jeep", "hyper") else 6)
    if name == "hyper":  # rear wing on struts
        out.append(outlined(svg, capsule(CX, top + L - 12, W + 30, 20, 5, 5), shade(colour, -0.3)))
    body = capsule(CX, cy, W, L, rn, rt)
    out.append(outlined(svg, body, colour))
    out.append(path(capsule(CX - W * 0.24, cy, W * 0.14, L * 0.84, rn * 0.3, rt * 0.3), fill="#FFFFFF",
                    fill_opacity="0.18"))
    inner = capsule(CX, cy, W - 10, L - 10, max(2, rn - 5), max(2, rt - 5))
    grade_marks(svg, out, grade, colour, ink, body, inner, (W / 2.0 - 9, top + L * 0.1, L * 0.8))
    if name in ("hatch", "taxi", "limo"):
        c0, cl = {"hatch": (0.3, 0.5), "taxi": (0.3, 0.44), "limo": (0.26, 0.56)}[name]
        out += closed_cabin(CX, top + L * c0, W * 0.84, L * cl, colour, ink, ROOF)
        if name == "taxi":  # roof sign
            y = top + L * (c0 + cl * 0.46)
            out.append(rect(CX - 26, y, 52, 16, 4, fill="#FFD23A", stroke=ink, stroke_width="2"))
            for k in range(5):
                out.append(rect(CX - 24 + k * 10, y + 2 + (k % 2) * 6, 6, 6, 1, fill=DARK))
        if name == "limo":  # a second row of side windows and a sunroof
            y = top + L * (c0 + cl * 0.5)
            out.append(rect(CX - W * 0.2, y - 12, W * 0.4, 24, 6, fill=GLASS, stroke=ink, stroke_width="1.5"))
    elif name == "van":
        out += closed_cabin(CX, top + L * 0.14, W * 0.88, L * 0.82, colour, ink, ROOF)
        for k in range(4):  # roof rack
            out.append(line(CX - W * 0.3, top + L * (0.42 + k * 0.1), CX + W * 0.3, top + L * (0.42 + k * 0.1),
                            stroke="#9AA0AA", stroke_width="4", stroke_linecap="round"))
    elif name in ("pickup", "truck", "engine"):
        cab = {"pickup": 0.44, "truck": 0.3, "engine": 0.32}[name]
        out += closed_cabin(CX, top + L * 0.12, W * 0.86, L * (cab - 0.1), colour, ink, ROOF)
        y0 = top + L * (cab + 0.04)
        h = L * (0.96 - cab)
        if name == "pickup":  # open bed with ribs
            out.append(rect(CX - W * 0.4, y0, W * 0.8, h, 8, fill=shade(colour, -0.45), stroke=ink, stroke_width="2"))
            for k in range(1, 5):
                out.append(line(CX - W * 0.34, y0 + h * k / 5.0, CX + W * 0.34, y0 + h * k / 5.0,
                                stroke=shade(colour, -0.25), stroke_width="3"))
        elif name == "truck":  # a container box with ribs
            out.append(rect(CX - W * 0.52, y0, W * 1.04, h, 6, fill=style.body_fill(svg, ROOF, True), stroke=ink,
                            stroke_width="3"))
            for k in range(1, 7):
                out.append(line(CX - W * 0.48, y0 + h * k / 7.0, CX + W * 0.48, y0 + h * k / 7.0,
                                stroke="#C8C2B6", stroke_width="3"))
            out.append(rect(CX - W * 0.3, y0 + h * 0.3, W * 0.6, h * 0.4, 8, fill=colour, fill_opacity="0.85"))
        else:  # the fire engine's ladder and its light bar
            out.append(rect(CX - W * 0.46, y0, W * 0.92, h, 8, fill=style.body_fill(svg, shade(colour, -0.1), True),
                            stroke=ink, stroke_width="2"))
            for sx in (-1, 1):
                out.append(line(CX + sx * 16, y0 - 10, CX + sx * 16, y0 + h - 6, stroke="#D8DCE4", stroke_width="6",
                                stroke_linecap="round"))
            for k in range(9):
                y = y0 - 6 + k * (h - 4) / 9.0
                out.append(line(CX - 16, y, CX + 16, y, stroke="#D8DCE4", stroke_width="3"))
            y = top + L * 0.16
            out.append(rect(CX - 30, y, 30, 10, 4, fill="#FF3A3A", stroke=ink, stroke_width="1.5"))
            out.append(rect(CX, y, 30, 10, 4, fill="#3A8AFF", stroke=ink, stroke_width="1.5"))
    elif name == "jeep":
        y0, h = top + L * 0.3, L * 0.5
        out.append(rect(CX - W * 0.4, y0, W * 0.8, h, 12, fill="#3A2A2A", stroke=ink, stroke_width="2"))
        for r in range(2):
            for sx in (-1, 1):
                out.append(rect(CX + sx * W * 0.2 - W * 0.14, y0 + 10 + r * h * 0.48, W * 0.28, h * 0.36, 6,
                                fill="#8A6A4A", stroke="#3A2A1A", stroke_width="2"))
        out.append(rect(CX - W * 0.42, y0 + h * 0.4, W * 0.84, 8, 4, fill="#D8DCE4", stroke=ink, stroke_width="1.5"))
        out.append(rect(CX - W * 0.4, y0 - 10, W * 0.8, 8, 3, fill=GLASS, stroke=ink, stroke_width="1.5"))
        out.append(circle(CX, top + L - 4, 20, fill="#2A2A33", stroke="#111118", stroke_width="2"))
        out.append(circle(CX, top + L - 4, 8, fill="#8A8F99"))
    elif name == "bus":
        out.append(rect(CX - W * 0.42, top + 12, W * 0.84, L * 0.1, 10, fill=GLASS, stroke=ink, stroke_width="2"))
        out.append(rect(CX - W * 0.42, top + L * 0.16, W * 0.84, L * 0.78, 12, fill=ROOF, stroke=ink,
                        stroke_width="2"))
        for k in range(7):
            y = top + L * (0.2 + k * 0.105)
            for sx in (-1, 1):
                out.append(rect(CX + sx * (W * 0.42 + 2) - 4, y, 8, L * 0.08, 3, fill=GLASS, stroke=ink,
                                stroke_width="1.2"))
        for y in (0.36, 0.66):
            out.append(rect(CX - 22, top + L * y, 44, 26, 6, fill="#C8CCD4", stroke=ink, stroke_width="2"))
            out.append(circle(CX, top + L * y + 13, 8, fill="#8A8F99"))
    elif name == "hyper":
        out.append(path(capsule(CX, top + L * 0.4, W * 0.44, L * 0.34, W * 0.22, W * 0.12),
                        fill=mix(GLASS, "#203060", 0.45), stroke=ink, stroke_width="2"))
        out.append(ellipse(CX - 10, top + L * 0.33, 6, 16, fill="#FFFFFF", fill_opacity="0.6"))
        for sx in (-1, 1):
            out.append(poly([(CX + sx * W * 0.3, top + L * 0.5), (CX + sx * W * 0.46, top + L * 0.58),
                             (CX + sx * W * 0.44, top + L * 0.72), (CX + sx * W * 0.3, top + L * 0.66)],
                            fill=DARK, stroke=ink, stroke_width="2", stroke_linejoin="round"))
        out.append(poly([(CX - W * 0.2, top + 14), (CX, top + L * 0.2), (CX + W * 0.2, top + 14)], fill="none",
                        stroke=shade(colour, -0.35), stroke_width="3", stroke_linejoin="round"))
    if grade >= 3 and name not in ("hyper", "bus"):  # mirrors
        for sx in (-1, 1):
            out.append(ellipse(CX + sx * (W / 2.0 + 5), top + L * 0.3, 7, 5, fill=colour, stroke=ink,
                               stroke_width="2"))
    for sx in (-1, 1):
        out.append(rect(CX + sx * W * 0.32 - 10, top + 4, 20, 7, 3, fill="#FFF8C8", stroke=ink, stroke_width="1.5"))
        out.append(rect(CX + sx * W * 0.34 - 8, top + L - 8, 16, 5, 2, fill="#E03030"))
    return (car_motion(top, L, W) if running else []) + out


BOAT2 = {
    # length, width, stern
    "runabout": (164, 80, "square"), "speedboat": (192, 82, "square"), "trawler": (200, 92, "square"),
    "tug": (176, 112, "round"), "hovercraft": (180, 124, "square"), "catamaran": (200, 124, "square"),
    "ferry": (228, 104, "square"), "tanker": (232, 96, "square"), "boxship": (234, 102, "square"),
    "liner": (234, 112, "round"),
}


def funnel(x, y, colour, ink, r=11):
    return [circle(x, y, r, fill=colour, stroke=ink, stroke_width="2"),
            circle(x, y, r * 0.55, fill=DARK)]


def boat2(svg, model, grade, colour, running):
    name = MODELS2["boat"][model]
    L, W, stern = BOAT2[name]
    top = CX - L / 2.0 - 4
    ink = style.ink_of(colour)
    out = boat_motion(top, L, W) if running else []
    inner = hull_path(CX, top + 2, L - 4, W - 2, stern)
    if name == "hovercraft":
        out.append(path(capsule(CX, top + L / 2, W, L, 46, 30), fill="#2E3036", stroke="#111", stroke_width="3"))
        out.append(outlined(svg, capsule(CX, top + L / 2 - 4, W - 22, L - 26, 36, 20), colour))
        out += closed_cabin(CX, top + L * 0.16, W * 0.56, L * 0.42, colour, ink, ROOF)
        for sx in (-1, 1):
            x, y = CX + sx * W * 0.22, top + L * 0.8
            out.append(circle(x, y, 22, fill="#3A3F48", stroke=ink, stroke_width="2"))
            for a in (0, 60, 120):
                r = math.radians(a + (30 if running else 0))
                out.append(line(x - 18 * math.cos(r), y - 18 * math.sin(r), x + 18 * math.cos(r),
                                y + 18 * math.sin(r), stroke="#C8CCD4", stroke_width="4", stroke_linecap="round"))
        inner = capsule(CX, top + L / 2 - 4, W - 30, L - 34, 32, 16)
    elif name == "catamaran":
        for sx in (-1, 1):
            out.append(path(hull_path(CX + sx * W * 0.36, top, L, W * 0.26, "point"),
                            fill=style.body_fill(svg, colour, True), stroke=ink, stroke_width="3"))
        out.append(rect(CX - W * 0.36, top + L * 0.3, W * 0.72, L * 0.5, 10, fill=ROOF, stroke=ink, stroke_width="2"))
        for k in range(1, 6):  # trampoline net at the bow
            out.append(line(CX - W * 0.3, top + L * (0.1 + k * 0.035), CX + W * 0.3, top + L * (0.1 + k * 0.035),
                            stroke="#8A8070", stroke_width="1.5"))
        out += closed_cabin(CX, top + L * 0.36, W * 0.5, L * 0.3, colour, ink, ROOF)
        inner = hull_path(CX - W * 0.36, top + 4, L - 8, W * 0.2, "point")
    else:
        out.append(path(hull_path(CX, top, L, W, stern), fill=style.body_fill(svg, colour, True), stroke=ink,
                        stroke_width=n(style.LINE_WORLD), stroke_linejoin="round"))
        deck = "#F2F2F2" if name in ("speedboat", "ferry", "liner", "runabout") else \
            ("#C44A3A" if name == "tanker" else "#B8875A")
        out.append(path(hull_path(CX, top + 14, L - 26, W - 24, stern), fill=deck, stroke=shade(deck, -0.35),
                        stroke_width="2"))
        if name == "tug":  # tyre fenders round the hull
            out.append(path(hull_path(CX, top, L, W, stern), fill="none", stroke="#1E1E24", stroke_width="8",
                            stroke_dasharray="14 10"))
    if name in ("runabout", "speedboat"):
        # A curved windscreen, seats behind it and the outboard motor(s) on the transom.
        wy = top + L * (0.36 if name == "runabout" else 0.42)
        for col, sw in ((GLASS, "10"), (ink, "2")):
            out.append(path("M%s %s Q%s %s %s %s" % (n(CX - W * 0.36), n(wy + 14), n(CX), n(wy - 6),
                                                      n(CX + W * 0.36), n(wy + 14)),
                            fill="none", stroke=col, stroke_width=sw, stroke_linecap="round"))
        for sx in (-1, 1):
            out.append(rect(CX + sx * W * 0.18 - 12, wy + 22, 24, 26, 6, fill=colour, stroke=ink, stroke_width="2"))
        out.append(circle(CX - W * 0.18, wy + 16, 7, fill="none", stroke=DARK, stroke_width="3"))
        out.append(rect(CX - W * 0.34, top + L * 0.8, W * 0.68, 14, 5, fill=shade(colour, 0.2), stroke=ink,
                        stroke_width="2"))
        if name == "speedboat":  # a sun pad on the bow and twin motors
            out.append(path(capsule(CX, top + L * 0.24, W * 0.46, L * 0.16, 18, 6), fill="#E8D8B8", stroke=ink,
                            stroke_width="2"))
        for dx in ((0,) if name == "runabout" else (-16, 16)):
            out.append(rect(CX + dx - 12, top + L - 8, 24, 24, 7, fill="#3A3A44", stroke="#111", stroke_width="2"))
    elif name == "trawler":
        out += closed_cabin(CX, top + L * 0.2, W * 0.6, L * 0.26, colour, ink, ROOF)
        out.append(line(CX, top + L * 0.5, CX, top + L * 0.92, stroke="#6A4A2A", stroke_width="5"))
        for k in range(5):  # the net on the stern
            out.append(line(CX - W * 0.3, top + L * (0.64 + k * 0.06), CX + W * 0.3, top + L * (0.6 + k * 0.06),
                            stroke="#5A8A5A", stroke_width="2"))
        for sx in (-1, 1):
            out.append(rect(CX + sx * W * 0.22 - 12, top + L * 0.5, 24, 18, 3, fill="#4A90C8", stroke=ink,
                            stroke_width="1.5"))
    elif name == "tug":
        out += closed_cabin(CX, top + L * 0.26, W * 0.56, L * 0.36, colour, ink, ROOF)
        out += funnel(CX, top + L * 0.72, shade(colour, -0.2), ink, 14)
    elif name in ("ferry", "liner"):
        levels = 2 if name == "ferry" else 3
        for k in range(levels):
            w = W * (0.74 - 0.14 * k)
            y0 = top + L * (0.2 + 0.06 * k)
            h = L * (0.66 - 0.12 * k)
            out.append(path(capsule(CX, y0 + h / 2, w, h, 20, 10), fill=style.body_fill(svg, "#FFFFFF"), stroke=ink,
                            stroke_width="2"))
            for j in range(int(h // 14)):
                for sx in (-1, 1):
                    out.append(rect(CX + sx * (w / 2 - 6) - 2, y0 + 10 + j * 14, 4, 8, 1, fill=GLASS))
        out.append(path(capsule(CX, top + L * 0.24, W * 0.5, 14, 7, 3), fill=GLASS, stroke=ink, stroke_width="1.5"))
        if name == "liner":
            out.append(rect(CX - 16, top + L * 0.42, 32, 26, 6, fill="#4AC8F0", stroke=ink, stroke_width="1.5"))
            for y in (0.58, 0.72):
                out += funnel(CX, top + L * y, colour, ink, 12)
        else:
            out += funnel(CX, top + L * 0.62, colour, ink, 12)
    elif name == "tanker":
        for sx in (-1, 0, 1):
            out.append(line(CX + sx * 14, top + L * 0.12, CX + sx * 14, top + L * 0.72, stroke="#D8DCE4",
                            stroke_width="4"))
        for k in range(4):
            out.append(circle(CX, top + L * (0.2 + k * 0.14), 8, fill="#D8DCE4", stroke=ink, stroke_width="1.5"))
        out.append(rect(CX - W * 0.34, top + L * 0.76, W * 0.68, L * 0.16, 6, fill="#FFFFFF", stroke=ink,
                        stroke_width="2"))
        out += funnel(CX, top + L * 0.84, colour, ink, 9)
    elif name == "boxship":
        palette = ["#E8484A", "#3D8BEB", "#3DBE4A", "#FFC12E", "#9B4DE0", "#FF8A2A"]
        for r in range(7):
            for c in range(3):
                col = palette[(r * 3 + c * 2 + model) % len(palette)]
                out.append(rect(CX - W * 0.36 + c * W * 0.24, top + L * (0.14 + r * 0.085), W * 0.22, L * 0.075, 2,
                                fill=col, stroke=shade(col, -0.45), stroke_width="1.5"))
        out.append(rect(CX - W * 0.36, top + L * 0.76, W * 0.72, L * 0.14, 6, fill="#FFFFFF", stroke=ink,
                        stroke_width="2"))
        out.append(rect(CX - W * 0.3, top + L * 0.765, W * 0.6, 8, 3, fill=GLASS))
    if grade >= 2:
        out.append(path(hull_path(CX, top + 5, L - 10, W - 8, stern) if name not in ("hovercraft", "catamaran")
                        else inner, fill="none", stroke="#FFFFFF", stroke_width="3", stroke_opacity="0.85"))
    if grade >= 3:  # flag at the stern
        out.append(poly([(CX, top + L - 14), (CX + 22, top + L - 8), (CX, top + L - 2)], fill=style.RED,
                        stroke=ink, stroke_width="1.5"))
        out.append(circle(CX - W * 0.3, top + L * 0.3, 8, fill="none", stroke="#FF6A3A", stroke_width="5"))
    if grade >= 4:
        out.append(path(inner, fill="none", stroke=GOLD_TRIM, stroke_width="3"))
    return out


PLANE2 = {
    # as PLANE, and the extras drawn on top
    "seaplane":  (170, 34, 220, 36, 0, 0.3, "nose", 84),
    "duster":    (160, 36, 210, 42, 2, 0.34, "nose", 78),
    "twinprop":  (196, 38, 230, 40, 4, 0.36, "wing2", 86),
    "freighter": (222, 54, 240, 48, 10, 0.34, "wing4", 100),
    "jumbo":     (230, 52, 240, 54, 60, 0.38, "wing4", 104),
    "concorde":  (230, 30, 150, 150, 120, 0.3, "none", 0),
    "shuttle":   (200, 52, 176, 120, 96, 0.34, "none", 0),
    "orbiter":   (220, 44, 210, 90, 80, 0.32, "none", 0),
}


def plane2(svg, model, grade, colour, running):
    name = MODELS2["plane"][model]
    ink = style.ink_of(colour)
    if name == "copter":
        return copter(svg, grade, colour, ink, running)
    if name == "stealth":
        return flying_wing(svg, grade, colour, ink, running)
    return plane(svg, model, grade, colour, running, name=name)


def copter(svg, grade, colour, ink, running):
    top = CX - 100
    out = []
    out.append(rect(CX - 5, top + 110, 10, 84, 4, fill=colour, stroke=ink, stroke_width="2"))
    out.append(rect(CX - 26, top + 186, 52, 10, 4, fill=shade(colour, -0.2), stroke=ink, stroke_width="2"))
    out.append(circle(CX + 12, top + 194, 12, fill="none", stroke="#D8DCE4", stroke_width="3"))
    for sx in (-1, 1):  # skids
        out.append(rect(CX + sx * 40 - 4, top + 40, 8, 96, 4, fill="#6A6F78", stroke=ink, stroke_width="1.5"))
    out.append(path(capsule(CX, top + 72, 64, 100, 32, 22), fill=style.body_fill(svg, colour, True), stroke=ink,
                    stroke_width="3"))
    out.append(path(capsule(CX, top + 46, 50, 40, 25, 8), fill=GLASS, stroke=ink, stroke_width="2"))
    out.append(line(CX - 14, top + 40, CX - 4, top + 30, stroke="#FFFFFF", stroke_width="3", stroke_linecap="round"))
    if grade >= 2:
        out.append(rect(CX - 30, top + 88, 60, 8, 3, fill="#FFFFFF", fill_opacity="0.85"))
    if grade >= 4:
        out.append(path(capsule(CX, top + 72, 54, 90, 27, 18), fill="none", stroke=GOLD_TRIM, stroke_width="3"))
    if running:
        out.append(circle(CX, top + 74, 104, fill="#FFFFFF", fill_opacity="0.22", stroke="#FFFFFF",
                          stroke_opacity="0.5", stroke_width="2"))
    blades = (20, 110) if not running else (20, 65, 110, 155)
    for a in blades:
        r = math.radians(a)
        out.append(line(CX - 102 * math.cos(r), top + 74 - 102 * math.sin(r), CX + 102 * math.cos(r),
                        top + 74 + 102 * math.sin(r), stroke="#3A3F48", stroke_width="8" if not running else "4",
                        stroke_opacity="1" if not running else "0.5", stroke_linecap="round"))
    out.append(circle(CX, top + 74, 10, fill="#D8DCE4", stroke=ink, stroke_width="2"))
    if grade >= 3:
        out.append(circle(CX - 30, top + 100, 5, fill="#FF3A3A"))
        out.append(circle(CX + 30, top + 100, 5, fill="#3AE05A"))
    return out


def flying_wing(svg, grade, colour, ink, running):
    col = mix(colour, "#2A2F3A", 0.5)
    top = CX - 70
    pts = [(CX, top), (CX + 120, top + 100), (CX + 96, top + 120), (CX + 60, top + 100), (CX + 30, top + 128),
           (CX, top + 108), (CX - 30, top + 128), (CX - 60, top + 100), (CX - 96, top + 120), (CX - 120, top + 100)]
    out = []
    if running:
        for sx in (-1, 1):
            out.append(line(CX + sx * 30, top + 120, CX + sx * 40, SIZE - 4, stroke="#FFFFFF", stroke_width="6",
                            stroke_opacity="0.45", stroke_linecap="round"))
    out.append(poly(pts, fill=style.body_fill(svg, col, False), stroke=style.ink_of(col), stroke_width="3",
                    stroke_linejoin="round"))
    out.append(poly([(CX, top + 18), (CX + 22, top + 46), (CX, top + 56), (CX - 22, top + 46)],
                    fill=mix(GLASS, "#FFC12E", 0.35), stroke=ink, stroke_width="2", stroke_linejoin="round"))
    out.append(poly([(CX, top + 6), (CX + 100, top + 96), (CX - 100, top + 96)], fill="none", stroke=colour,
                    stroke_width="4", stroke_opacity="0.8", stroke_linejoin="round"))
    if grade >= 2:
        for sx in (-1, 1):
            out.append(line(CX + sx * 40, top + 54, CX + sx * 84, top + 94, stroke="#FFFFFF", stroke_width="4",
                            stroke_opacity="0.8", stroke_linecap="round"))
    if grade >= 3:
        out.append(circle(CX - 112, top + 102, 5, fill="#FF3A3A"))
        out.append(circle(CX + 112, top + 102, 5, fill="#3AE05A"))
    if grade >= 4:
        out.append(poly(pts, fill="none", stroke=GOLD_TRIM, stroke_width="3", transform="translate(0 0)"))
    return out


DRAW = {"car": car, "boat": boat, "plane": plane}
DRAW2 = {"car": car2, "boat": boat2, "plane": plane2}


def picture(family, level, status, line=0):
    """One vehicle picture; line 1 is the modern line of the second three image tracks."""
    model = min(9, (level - 1) // 4)
    grade = (level - 1) % 4 + 1
    colour = body_colour(family, level, line)
    svg = Svg(SIZE, SIZE)
    running = status == 1
    svg.add(glow(svg, model, level))
    if not running:
        svg.add(style.drop_shadow(CX + 8, CX + 14, 96 if family != "plane" else 110, 100 if family != "plane" else 70,
                                  0.22))
    body = (DRAW2 if line else DRAW)[family](svg, model, grade, colour, running)
    # Higher levels are bigger: from SCALE_MIN at level 1 to the full picture at LEVELS.
    k = SCALE_MIN + (1 - SCALE_MIN) * min(1.0, (level - 1) / float(LEVELS - 1))
    svg.add(group(body, transform="translate(%s %s) scale(%s)" % (n(CX * (1 - k)), n((CX - 4) * (1 - k)), n(k))))
    svg.add(badge(model, grade))
    return svg


def line_of(track):
    """The vehicle line of an image track: 0 for 11 - 13, 1 for 14 - 16."""
    return ((track % 10 - 1) // 3) % 2


def catalogue(tracks):
    """tracks: {image track id: (family, number of levels)}."""
    out = {}
    for track, (family, levels) in sorted(tracks.items()):
        for level in range(1, levels + 1):
            for status in (0, 1):
                key = "Res/AutomobileSprite/%d/auto_%d_%02d" % (track, status, level)
                out[key] = (lambda f=family, l=level, s=status, ln=line_of(track): picture(f, l, s, ln))
    return out
