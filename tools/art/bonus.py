"""Pictures of the UFO bonus, the daily tasks and the adventures: the flying
UFO with its glows, the offer popup and its reward pictures, the reveal
effect, task rows and icons, adventure cards, panel, cells and clock.
"""

import math

from svg import Svg, embed, circle, ellipse, line, path, poly, rect, shade, mix, n
import scene
import style
import ui

HULL = "#B8C4D6"
DOME = "#7FF0D2"
BEAM = "#8FF7FF"
NIGHT = "#1C2452"


def saucer(svg, cx, cy, w, lights=True):
    """A flying saucer centred at (cx, cy), w wide: a glass dome with a pilot's
    glow, a metal hull with a rim of lights and a darker underside."""
    k = w / 340.0
    ink = style.INK
    out = [ellipse(cx, cy + 58 * k, 110 * k, 22 * k, fill="#000000", fill_opacity="0.18")]
    # Dome.
    out.append(path("M%s %s A%s %s 0 0 1 %s %sZ" % (n(cx - 78 * k), n(cy - 6 * k), n(78 * k), n(86 * k), n(cx + 78 * k),
                                                     n(cy - 6 * k)),
                    fill=svg.radial([(0, "#E6FFF8"), (0.5, DOME), (1, shade(DOME, -0.35))], 0.4, 0.3, 0.8),
                    stroke=ink, stroke_width=n(6 * k)))
    out.append(ellipse(cx - 26 * k, cy - 50 * k, 22 * k, 12 * k, fill="#FFFFFF", fill_opacity="0.55",
                       transform="rotate(-25 %s %s)" % (n(cx - 26 * k), n(cy - 50 * k))))
    # Underside and hull.
    out.append(ellipse(cx, cy + 26 * k, 120 * k, 30 * k, fill=shade(HULL, -0.45), stroke=ink, stroke_width=n(6 * k)))
    out.append(ellipse(cx, cy + 6 * k, 160 * k, 40 * k, fill=style.body_fill(svg, HULL), stroke=ink,
                       stroke_width=n(6 * k)))
    out.append(ellipse(cx, cy - 4 * k, 132 * k, 16 * k, fill="#FFFFFF", fill_opacity="0.35"))
    if lights:
        for i in range(7):
            a = math.radians(200 + i * 23.3)
            lx = cx + math.cos(a) * -128 * k
            ly = cy + 16 * k + math.sin(a) * -8 * k
            col = [style.GOLD, "#FF6AA0", BEAM][i % 3]
            out.append(circle(lx, ly, 11 * k, fill=col, stroke=ink, stroke_width=n(3 * k)))
            out.append(circle(lx - 3 * k, ly - 3 * k, 4 * k, fill="#FFFFFF", fill_opacity="0.8"))
    return out


def ufo():
    svg = Svg(340, 220)
    svg.add(saucer(svg, 170, 120, 340))
    return svg


def ufo_glow_under():
    """The light under the saucer (glow 1)."""
    svg = Svg(300, 140)
    svg.add(ellipse(150, 70, 146, 66, fill=svg.radial([(0, BEAM, 0.85), (0.6, BEAM, 0.35), (1, BEAM, 0)])))
    return svg


def ufo_halo():
    """The soft halo round the whole UFO (glow 2)."""
    svg = Svg(380, 380)
    svg.add(circle(190, 190, 188, fill=svg.radial([(0, "#FFFFFF", 0.45), (0.5, DOME, 0.25), (1, DOME, 0)])))
    return svg


def popup_bg(w=920, h=1180):
    svg = Svg(w, h)
    svg.add(rect(6, 14, w - 12, h - 16, 52, fill="#000000", fill_opacity="0.35"))
    svg.add(rect(4, 4, w - 8, h - 14, 52, fill=svg.linear([(0, "#2A3A7A"), (0.55, NIGHT), (1, "#141A3C")]),
                 stroke=style.PANEL_EDGE, stroke_width="8"))
    # Stars in the upper part.
    import random
    rnd = random.Random(7)
    for _ in range(46):
        x, y = rnd.uniform(40, w - 40), rnd.uniform(30, h * 0.55)
        r = rnd.uniform(1.5, 4.5)
        svg.add(circle(x, y, r, fill="#FFFFFF", fill_opacity=n(rnd.uniform(0.3, 0.9))))
    for (x, y, r) in ((120, 120, 14), (800, 200, 10), (700, 90, 8)):
        svg.add(style.star(x, y, r, fill="#FFF6C0", sw=0))
    svg.add(rect(26, 26, w - 52, h - 64, 36, fill="none", stroke="#FFFFFF", stroke_opacity="0.18", stroke_width="4"))
    svg.add(rect(26, 26, w - 52, 140, 34, fill="#FFFFFF", fill_opacity="0.07"))
    return svg


def avatar_glow(size=520):
    svg = Svg(size, size)
    c = size / 2.0
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 12)
        svg.add(poly([(c, c), (c + math.cos(a) * c, c + math.sin(a) * c), (c + math.cos(b) * c, c + math.sin(b) * c)],
                     fill="#FFF3A8", fill_opacity="0.22"))
    svg.add(circle(c, c, c * 0.62, fill=svg.radial([(0, "#FFFFFF", 0.7), (0.6, BEAM, 0.3), (1, BEAM, 0)])))
    return svg


def avatar(kind, size=360):
    """The big reward pictures of the popup: vehicles (0), coin boost (4),
    instant coins (5), speed boost (6)."""
    svg = Svg(size, size)
    c = size / 2.0
    k = size / 360.0
    if kind == 0:
        svg.add(embed(svg, scene.box(1), c - 150 * k, c - 40 * k, 180 * k, 180 * k))
        svg.add(embed(svg, scene.box(3), c - 20 * k, c - 10 * k, 170 * k, 170 * k))
        svg.add(embed(svg, scene.box(2), c - 100 * k, c - 150 * k, 170 * k, 170 * k))
        return svg
    if kind == 5:
        svg.add(embed(svg, ui.coin_pile(style.GOLD, 1, 256, True), c - 150 * k, c - 130 * k, 300 * k, 300 * k))
        return svg
    if kind == 4:
        svg.add(embed(svg, ui.coin(style.GOLD, 256), c - 140 * k, c - 130 * k, 250 * k, 250 * k))
        svg.add(ui.arrows_up(svg, c + 100 * k, c + 40 * k, 2, s=2.2 * k))
        return svg
    # Speed: a lightning bolt on a round plate with motion lines.
    col = "#4AC8FF"
    svg.add(circle(c, c, 140 * k, fill=style.body_fill(svg, col), stroke=style.ink_of(col), stroke_width=n(8 * k)))
    for dy in (-60, 0, 60):
        svg.add(line(c - 170 * k, c + dy * k, c - 110 * k, c + dy * k, stroke="#FFFFFF", stroke_width=n(12 * k),
                     stroke_linecap="round", stroke_opacity="0.8"))
    svg.add(poly([(c + 20 * k, c - 110 * k), (c - 60 * k, c + 15 * k), (c - 5 * k, c + 15 * k), (c - 30 * k, c + 110 * k),
                  (c + 65 * k, c - 25 * k), (c + 10 * k, c - 25 * k)], fill="#FFF3A8", stroke=style.INK,
                 stroke_width=n(7 * k), stroke_linejoin="round"))
    return svg


def guide_arrow(size=110):
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(poly([(c - 22, 8), (c + 22, 8), (c + 22, c), (c + 44, c), (c, size - 6), (c - 44, c), (c - 22, c)],
                 fill=svg.linear([(0, "#FFF07A"), (1, style.GOLD)]), stroke=style.ink_of(style.GOLD), stroke_width="6",
                 stroke_linejoin="round"))
    return svg


def gain_band(w=1300, h=620):
    svg = Svg(w, h)
    svg.add(rect(0, 40, w, h - 80, 0, fill=svg.linear([(0, "#3B2C8A", 0), (0.2, "#3B2C8A", 0.92), (0.5, NIGHT, 0.95),
                                                       (0.8, "#3B2C8A", 0.92), (1, "#3B2C8A", 0)], 0, 0, 1, 0)))
    for y in (40, h - 46):
        svg.add(rect(0, y, w, 6, 0, fill=svg.linear([(0, BEAM, 0), (0.5, BEAM, 0.9), (1, BEAM, 0)], 0, 0, 1, 0)))
    return svg


def streak(w=260, h=26):
    svg = Svg(w, h)
    svg.add(rect(0, 6, w, h - 12, (h - 12) / 2.0, fill=svg.linear([(0, "#FFFFFF", 0.95), (1, BEAM, 0)], 0, 0, 1, 0)))
    return svg


def beam(w=300, h=360):
    svg = Svg(w, h)
    svg.add(poly([(w * 0.36, 0), (w * 0.64, 0), (w, h), (0, h)],
                 fill=svg.linear([(0, BEAM, 0.75), (1, BEAM, 0.05)])))
    return svg


def bling(size=640):
    svg = Svg(size, size)
    import random
    rnd = random.Random(11)
    for _ in range(14):
        x, y = rnd.uniform(60, size - 60), rnd.uniform(60, size - 60)
        r = rnd.uniform(10, 26)
        svg.add(poly(style.star_points(x, y, r, r * 0.25, 4, -90), fill="#FFFFFF", fill_opacity=n(rnd.uniform(0.6, 1))))
    return svg


# ---- daily tasks -------------------------------------------------------------------

def task_row_bg(w=1000, h=230):
    return ui.row_bg("#33507E", w, h)


def task_icon(task_id, size=150):
    svg = Svg(size, size)
    c = size / 2.0
    k = size / 150.0
    col = {101: style.GREEN, 102: style.AD_PURPLE, 103: style.ORANGE, 104: "#FF6AA0"}.get(task_id, style.BLUE)
    svg.add(circle(c, c + 4 * k, 68 * k, fill="#000000", fill_opacity="0.25"))
    svg.add(circle(c, c, 68 * k, fill=style.body_fill(svg, col), stroke=style.ink_of(col), stroke_width=n(6 * k)))
    ink = style.INK
    if task_id == 101:
        # Two small cars meeting with a plus between them.
        for dx in (-28, 28):
            svg.add(rect(c + dx * k - 16 * k, c - 26 * k, 32 * k, 52 * k, 10 * k, fill="#FFFFFF", stroke=ink,
                         stroke_width=n(4 * k)))
            svg.add(rect(c + dx * k - 10 * k, c - 18 * k, 20 * k, 14 * k, 4 * k, fill="#7FD8FF"))
        svg.add(circle(c, c - 44 * k, 16 * k, fill=style.GOLD, stroke=ink, stroke_width=n(4 * k)))
        svg.add(line(c - 8 * k, c - 44 * k, c + 8 * k, c - 44 * k, stroke=ink, stroke_width=n(4 * k)))
        svg.add(line(c, c - 52 * k, c, c - 36 * k, stroke=ink, stroke_width=n(4 * k)))
    elif task_id == 102:
        svg.add(rect(c - 40 * k, c - 28 * k, 80 * k, 56 * k, 12 * k, fill="#FFFFFF", stroke=ink, stroke_width=n(5 * k)))
        svg.add(poly([(c - 10 * k, c - 16 * k), (c - 10 * k, c + 16 * k), (c + 16 * k, c)], fill=style.AD_PURPLE))
    elif task_id == 103:
        # A flag on a hill: an errand done.
        svg.add(path("M%s %s Q%s %s %s %sZ" % (n(c - 48 * k), n(c + 40 * k), n(c), n(c - 10 * k), n(c + 48 * k),
                                               n(c + 40 * k)), fill="#7BC653", stroke=ink, stroke_width=n(4 * k)))
        svg.add(line(c, c + 16 * k, c, c - 44 * k, stroke=ink, stroke_width=n(5 * k)))
        svg.add(poly([(c, c - 44 * k), (c + 36 * k, c - 32 * k), (c, c - 20 * k)], fill=style.RED, stroke=ink,
                     stroke_width=n(4 * k), stroke_linejoin="round"))
    else:
        svg.add(poly([(c + 6 * k, c - 44 * k), (c - 24 * k, c + 6 * k), (c - 2 * k, c + 6 * k), (c - 10 * k, c + 44 * k),
                      (c + 24 * k, c - 8 * k), (c + 2 * k, c - 8 * k)], fill="#FFFFFF", stroke=ink,
                     stroke_width=n(4 * k), stroke_linejoin="round"))
    return svg


# ---- adventures ----------------------------------------------------------------------

QUALITY = {1: "#3DBE4A", 2: "#2F8CEB", 3: "#9B4DE0", 4: "#2FB8C8", 5: "#FF8A2A"}


def adventure_card(quality, w=900, h=330):
    """A card of the adventure list, tinted by quality, with a route of dashes
    to a flag along its right part."""
    col = QUALITY.get(quality, QUALITY[1])
    svg = Svg(w, h)
    svg.add(rect(4, 10, w - 8, h - 12, 34, fill="#000000", fill_opacity="0.3"))
    # A dark body, so the quality-coloured names read on it; the quality
    # shows in the rim, the stripe and a faint tint.
    svg.add(rect(4, 4, w - 8, h - 14, 34, fill=svg.linear([(0, mix(col, "#22304F", 0.82)), (1, mix(col, "#121A30", 0.88))]),
                 stroke=shade(col, -0.2), stroke_width="6"))
    svg.add(rect(4, 4, 30, h - 14, 14, fill=col))
    svg.add(rect(40, 14, w - 56, (h - 14) * 0.28, 24, fill="#FFFFFF", fill_opacity="0.08"))
    pts = [(w * 0.62, h * 0.82), (w * 0.7, h * 0.55), (w * 0.8, h * 0.7), (w * 0.9, h * 0.3)]
    d = "M%s %s" % (n(pts[0][0]), n(pts[0][1])) + "".join(" L%s %s" % (n(x), n(y)) for x, y in pts[1:])
    svg.add(path(d, fill="none", stroke="#FFFFFF", stroke_opacity="0.25", stroke_width="8", stroke_dasharray="18 14",
                 stroke_linecap="round"))
    fx, fy = pts[-1]
    svg.add(line(fx, fy, fx, fy - 60, stroke="#FFFFFF", stroke_opacity="0.4", stroke_width="6"))
    svg.add(poly([(fx, fy - 60), (fx + 40, fy - 48), (fx, fy - 36)], fill="#FFFFFF", fill_opacity="0.4"))
    return svg


def adventure_panel(w=980, h=1560):
    svg = ui.panel(w, h)
    return svg


def reward_cell(size=140):
    svg = Svg(size, size)
    svg.add(rect(4, 8, size - 8, size - 10, 22, fill="#000000", fill_opacity="0.3"))
    svg.add(rect(4, 4, size - 8, size - 12, 22, fill=svg.linear([(0, "#3A5282"), (1, "#22345A")]),
                 stroke="#101A30", stroke_width="5"))
    svg.add(rect(12, 10, size - 24, (size - 12) * 0.3, 14, fill="#FFFFFF", fill_opacity="0.1"))
    return svg


def clock(size=128):
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c, c, 54, fill="#FFFFFF", stroke=style.INK, stroke_width="7"))
    for i in range(12):
        a = math.radians(i * 30)
        svg.add(line(c + math.cos(a) * 40, c + math.sin(a) * 40, c + math.cos(a) * 48, c + math.sin(a) * 48,
                     stroke=style.INK, stroke_width="4"))
    svg.add(line(c, c, c, c - 32, stroke=style.INK, stroke_width="7", stroke_linecap="round"))
    svg.add(line(c, c, c + 24, c + 10, stroke=style.RED, stroke_width="6", stroke_linecap="round"))
    svg.add(circle(c, c, 6, fill=style.INK))
    return svg


def adventure_title_icon(size=128):
    """A compass over a scroll of map."""
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(rect(16, 30, 96, 76, 10, fill="#F3DEA8", stroke=style.INK, stroke_width="5"))
    svg.add(path("M30 54 L52 80 L76 58 L98 84", fill="none", stroke=style.RED, stroke_width="5", stroke_dasharray="8 6"))
    svg.add(circle(c + 20, c - 18, 26, fill="#FFFFFF", stroke=style.INK, stroke_width="5"))
    svg.add(poly([(c + 20, c - 40), (c + 28, c - 18), (c + 20, c + 4), (c + 12, c - 18)], fill=style.RED, stroke=style.INK,
                 stroke_width="3"))
    return svg


def catalogue():
    out = {
        "Res/Ufo/ufo": ufo,
        "Res/Ufo/ufo_glow1": ufo_glow_under,
        "Res/Ufo/ufo_glow2": ufo_halo,
        "Res/Ufo/popup_bg": popup_bg,
        "Res/Ufo/avatar_glow": avatar_glow,
        "Res/Ufo/guide_arrow": guide_arrow,
        "Res/Ufo/gain_band": gain_band,
        "Res/Ufo/streak": streak,
        "Res/Ufo/beam": beam,
        "Res/Ufo/bling": bling,
        "Res/DailyTask/row_bg": task_row_bg,
        "Res/Adventure/panel_bg": adventure_panel,
        "Res/Adventure/cell_bg": reward_cell,
        "Res/Adventure/clock": clock,
        "Res/Adventure/title_icon": adventure_title_icon,
    }
    for q in range(1, 6):
        out["Res/Adventure/RunningBg%d" % q] = (lambda q=q: adventure_card(q, 900, 640))
    for kind in (0, 4, 5, 6):
        out["Res/Ufo/avatar_%d" % kind] = (lambda k=kind: avatar(k))
    for t in (101, 102, 103, 104):
        out["Res/DailyTask/task_%d" % t] = (lambda t=t: task_icon(t))
    return out
