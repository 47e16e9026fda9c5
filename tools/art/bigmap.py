"""Pictures of the big map and the prestige screens: the space behind the
map, one planet per page, the tile backgrounds by state, the lock badge and
the current-track ribbon, the page arrows, the science and adventure icons,
the prestige stars and the star medals of each prestige level, and the
overview's track row.
"""

import math
import random

from svg import Svg, circle, ellipse, line, path, poly, rect, shade, mix, n, embed
import style
import ui


def space_bg(w=1080, h=1920):
    """Deep space: a violet-to-navy sky, soft nebulae, fixed stars and two
    faint orbit rings (the pages' planets sit on them)."""
    svg = Svg(w, h)
    svg.add(rect(0, 0, w, h, fill=svg.linear([(0, "#1A1240"), (0.45, "#141E46"), (1, "#0A1024")])))
    svg.add(ellipse(w * 0.2, h * 0.25, 420, 300, fill=svg.radial([(0, "#6A3AA0", 0.35), (1, "#6A3AA0", 0)])))
    svg.add(ellipse(w * 0.85, h * 0.62, 480, 360, fill=svg.radial([(0, "#2A6AA8", 0.3), (1, "#2A6AA8", 0)])))
    svg.add(ellipse(w * 0.4, h * 0.9, 520, 260, fill=svg.radial([(0, "#3A2A80", 0.3), (1, "#3A2A80", 0)])))
    rnd = random.Random(20240611)
    for _ in range(260):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.choice([1.2, 1.5, 2.0, 2.0, 2.6, 3.4])
        svg.add(circle(x, y, r, fill="#FFFFFF", fill_opacity=n(rnd.uniform(0.35, 0.95))))
    for _ in range(14):
        x, y = rnd.uniform(40, w - 40), rnd.uniform(40, h - 40)
        svg.add(path("M%s %s l4 -14 l4 14 l14 4 l-14 4 l-4 14 l-4 -14 l-14 -4 Z" % (n(x - 4), n(y - 4)),
                     fill="#FFF6C0", fill_opacity="0.8"))
    for ry, op in ((520, 0.12), (760, 0.08)):
        svg.add(ellipse(w / 2.0, 500, ry * 1.1, ry * 0.32, fill="none", stroke="#9FC8FF", stroke_opacity=n(op),
                        stroke_width="4", transform="rotate(-8 %s 500)" % n(w / 2.0)))
    return svg


def planet(p, size=380):
    """A planet of a page: a shaded globe with the planet's ground, water and
    accents, a ring and a rim light."""
    pal = style.PLANETS.get(p, style.PLANETS[1])
    svg = Svg(size, size)
    c = size / 2.0
    r = size * 0.33
    svg.add(circle(c, c, r * 1.28, fill=svg.radial([(0.7, pal["tint"], 0.35), (1, pal["tint"], 0)])))
    # The back half of the ring, behind the globe.
    ring = "rotate(-18 %s %s)" % (n(c), n(c))
    svg.add(path("M%s %s A%s %s 0 0 1 %s %s" % (n(c - r * 1.4), n(c), n(r * 1.4), n(r * 0.34), n(c + r * 1.4), n(c)),
                 fill="none", stroke=shade(pal["accent"], 0.45), stroke_opacity="0.8", stroke_width="14", transform=ring))
    svg.add(circle(c, c, r, fill=svg.radial([(0, shade(pal["ground"], 0.35)), (0.7, pal["ground"]),
                                             (1, shade(pal["ground2"], -0.35))], fx=0.35, fy=0.3),
                   stroke=style.INK, stroke_width="6"))
    rnd = random.Random(p * 97)
    for _ in range(5):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(0.1, 0.6) * r
        rx, ry = rnd.uniform(0.18, 0.34) * r, rnd.uniform(0.1, 0.2) * r
        svg.add(ellipse(c + d * math.cos(a), c + d * math.sin(a), rx, ry, fill=pal["water"], fill_opacity="0.9",
                        transform="rotate(%s %s %s)" % (n(rnd.uniform(-30, 30)), n(c + d * math.cos(a)), n(c + d * math.sin(a)))))
    for _ in range(7):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(0.15, 0.7) * r
        svg.add(circle(c + d * math.cos(a), c + d * math.sin(a), rnd.uniform(0.04, 0.08) * r, fill=pal["accent"],
                       fill_opacity="0.85"))
    # Night side and a highlight.
    svg.add(path("M%s %s A%s %s 0 0 0 %s %s A%s %s 0 0 1 %s %s Z" % (
        n(c + r * 0.2), n(c - r * 0.98), n(r), n(r), n(c + r * 0.2), n(c + r * 0.98), n(r * 0.75), n(r), n(c + r * 0.2),
        n(c - r * 0.98)), fill="#0A1024", fill_opacity="0.28"))
    svg.add(ellipse(c - r * 0.42, c - r * 0.45, r * 0.3, r * 0.16, fill="#FFFFFF", fill_opacity="0.35",
                    transform="rotate(-35 %s %s)" % (n(c - r * 0.42), n(c - r * 0.45))))
    # The front half of the ring.
    svg.add(path("M%s %s A%s %s 0 0 0 %s %s" % (n(c - r * 1.4), n(c), n(r * 1.4), n(r * 0.34), n(c + r * 1.4), n(c)),
                 fill="none", stroke=shade(pal["accent"], 0.45), stroke_width="14", transform=ring))
    svg.add(path("M%s %s A%s %s 0 0 0 %s %s" % (n(c - r * 1.4), n(c), n(r * 1.4), n(r * 0.34), n(c + r * 1.4), n(c)),
                 fill="none", stroke="#FFFFFF", stroke_opacity="0.45", stroke_width="4", transform=ring))
    return svg


FOUNDATION = {
    "locked": ("#3A4258", "#252B3C"),
    "unlocked": ("#2F6FC0", "#1E4A86"),
    "cur": ("#2A4A86", "#16264A"),
}


def foundation(state, w=320, h=400):
    """A tile's background: a rounded plate in the state's colour; the current
    track's plate glows."""
    top, bottom = FOUNDATION[state]
    svg = Svg(w, h)
    svg.add(rect(6, 10, w - 12, h - 14, 34, fill="#000000", fill_opacity="0.35"))
    svg.add(rect(6, 6, w - 12, h - 16, 34, fill=svg.linear([(0, shade(top, 0.1)), (1, bottom)]),
                 stroke=shade(bottom, -0.5), stroke_width="6"))
    svg.add(rect(18, 14, w - 36, (h - 16) * 0.18, 24, fill="#FFFFFF", fill_opacity="0.1"))
    if state == "cur":
        svg.add(rect(9, 9, w - 18, h - 22, 31, fill="none", stroke="#4AF07A", stroke_width="7"))
        svg.add(rect(16, 16, w - 32, h - 36, 26, fill="none", stroke="#B8FFC8", stroke_opacity="0.5", stroke_width="3"))
    elif state == "locked":
        for k in range(5):
            x = 36 + k * 52
            svg.add(line(x, h - 34, x + 44, h - 80, stroke="#FFFFFF", stroke_opacity="0.05", stroke_width="16"))
    return svg


def lock_badge(size=110):
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c + 2, c + 4, c - 6, fill="#000000", fill_opacity="0.35"))
    svg.add(circle(c, c, c - 6, fill=svg.radial([(0, "#3A4868"), (1, "#1A2236")]), stroke=style.GOLD, stroke_width="5"))
    svg.add(ui.glyph("lock", svg, c, size / 128.0 * 1.1))
    return svg


def ribbon(colour, w=220, h=52):
    svg = Svg(w, h)
    svg.add(poly([(0, 6), (22, 6), (22, h - 2), (10, h - 12), (0, h - 2)], fill=shade(colour, -0.35)))
    svg.add(poly([(w, 6), (w - 22, 6), (w - 22, h - 2), (w - 10, h - 12), (w, h - 2)], fill=shade(colour, -0.35)))
    svg.add(rect(12, 2, w - 24, h - 10, 10, fill=style.body_fill(svg, colour), stroke=style.ink_of(colour), stroke_width="3"))
    return svg


def page_arrow(direction, size=110):
    svg = ui.round_button("#2A5A9A", size)
    c = size / 2.0
    k = -1 if direction == "left" else 1
    svg.add(path("M%s %s L%s %s L%s %s" % (n(c - 10 * k), n(c - 24), n(c + 14 * k), n(c), n(c - 10 * k), n(c + 24)),
                 fill="none", stroke="#FFFFFF", stroke_width="12", stroke_linecap="round", stroke_linejoin="round"))
    return svg


def science_icon(size=128):
    svg = Svg(size, size)
    k = size / 128.0
    ink = style.INK
    svg.add(path("M%s %s L%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        n(52 * k), n(20 * k), n(52 * k), n(56 * k), n(26 * k), n(100 * k), n(20 * k), n(112 * k), n(34 * k), n(112 * k),
        n(94 * k), n(112 * k), n(108 * k), n(112 * k), n(102 * k), n(100 * k), n(76 * k), n(56 * k)),
        fill="#E8F4FF", stroke=ink, stroke_width=n(5 * k), stroke_linejoin="round"))
    svg.add(path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        n(38 * k), n(80 * k), n(90 * k), n(80 * k), n(104 * k), n(106 * k), n(94 * k), n(106 * k), n(34 * k), n(106 * k),
        n(24 * k), n(106 * k), n(38 * k), n(80 * k)), fill="#5AE07A"))
    svg.add(rect(46 * k, 12 * k, 36 * k, 12 * k, 4 * k, fill="#C8D0DC", stroke=ink, stroke_width=n(4 * k)))
    for x, y, r in ((54, 94, 6), (72, 88, 4), (64, 98, 3)):
        svg.add(circle(x * k, y * k, r * k, fill="#FFFFFF", fill_opacity="0.8"))
    return svg


def adventure_icon(size=128):
    """A compass rose on a parchment disc."""
    svg = Svg(size, size)
    c = size / 2.0
    k = size / 128.0
    svg.add(circle(c, c, 50 * k, fill="#F4E4B0", stroke=style.INK, stroke_width=n(5 * k)))
    svg.add(circle(c, c, 38 * k, fill="none", stroke="#C8A060", stroke_width=n(3 * k)))
    svg.add(poly([(c, c - 44 * k), (c + 10 * k, c), (c, c + 44 * k), (c - 10 * k, c)], fill=style.RED, stroke=style.INK,
                 stroke_width=n(3 * k), stroke_linejoin="round"))
    svg.add(poly([(c, c - 44 * k), (c + 10 * k, c), (c - 10 * k, c)], fill="#FF8A8A"))
    svg.add(poly([(c - 44 * k, c), (c, c - 8 * k), (c + 44 * k, c), (c, c + 8 * k)], fill="#5A6478", stroke=style.INK,
                 stroke_width=n(3 * k), stroke_linejoin="round"))
    svg.add(circle(c, c, 6 * k, fill=style.GOLD, stroke=style.INK, stroke_width=n(3 * k)))
    return svg


def prestige_star(kind, size=64):
    svg = Svg(size, size)
    c = size / 2.0
    if kind == "lit":
        svg.add(circle(c, c, c - 2, fill=svg.radial([(0, "#FFF6C0", 0.7), (1, "#FFF6C0", 0)])))
        svg.add(style.star(c, c + 1, c - 5, fill=style.GOLD, sw=3))
        svg.add(style.star(c - 3, c - 2, (c - 5) * 0.4, fill="#FFF6C0", stroke="#FFF6C0", sw=1))
    elif kind == "empty":
        svg.add(style.star(c, c + 1, c - 5, fill="#3A4258", stroke="#8A94A8", sw=3))
    else:
        svg.add(style.star(c, c + 1, c - 5, fill="#9AA3B0", stroke="#5A6478", sw=3))
        svg.add(style.star(c, c + 1, (c - 5) * 0.5, fill="#C8D0DC", stroke="#C8D0DC", sw=1))
    return svg


def prestige_medal(level, top, w=300, h=150):
    """The medal of a prestige level: a laurel round a plate holding as many
    lit stars as the level, out of the highest level's count."""
    svg = Svg(w, h)
    cx = w / 2.0
    tier = ["#8A94A8", "#C0733A", "#B8C4D4", style.GOLD, "#5AE0FF", "#C88CFF"][min(level, 5)]
    svg.add(ellipse(cx, h - 14, w * 0.36, 10, fill="#000000", fill_opacity="0.3"))
    leaf = "#3DBE4A" if level else "#5A6478"
    for side in (-1, 1):
        # Leaves along an arc round the plate's end, from the bottom up.
        for k in range(7):
            a = math.radians(250 - k * 19)
            x = cx + side * -math.cos(a) * 132
            y = 80 - math.sin(a) * 58
            rot = side * (math.degrees(a) - 90 - 35)
            svg.add(ellipse(x, y, 18, 8, fill=leaf, stroke=style.INK, stroke_width="2",
                            transform="rotate(%s %s %s)" % (n(rot), n(x), n(y))))
    svg.add(rect(48, 42, w - 96, 76, 36, fill=style.body_fill(svg, tier), stroke=style.ink_of(tier), stroke_width="5"))
    svg.add(rect(62, 48, w - 124, 20, 10, fill="#FFFFFF", fill_opacity="0.25"))
    count = max(top, 1)
    step = min(40, (w - 124) / float(count))
    for i in range(count):
        x = cx + (i - (count - 1) / 2.0) * step
        lit = i < level
        svg.add(style.star(x, 80, step * 0.46, fill=style.GOLD if lit else "#3A4258",
                           stroke=style.INK if lit else "#22263A", sw=2.5))
    return svg


def track_row_bg(w=1000, h=230):
    return ui.row_bg("#2C4A78", w, h)


def catalogue(planet_ids, max_prestige):
    out = {
        "Res/BigMap/bigmap_bg": space_bg,
        "Res/BigMap/lock_badge": lock_badge,
        "Res/BigMap/ribbon_current": lambda: ribbon("#1E2A44"),
        "Res/BigMap/arrow_left": lambda: page_arrow("left"),
        "Res/BigMap/arrow_right": lambda: page_arrow("right"),
        "Res/BigMap/icon_science": science_icon,
        "Res/BigMap/icon_adventure": adventure_icon,
        "Res/Prestige/star_lit": lambda: prestige_star("lit"),
        "Res/Prestige/star_empty": lambda: prestige_star("empty"),
        "Res/Prestige/star_gray": lambda: prestige_star("gray"),
        "Res/TrackManage/track_row_bg": track_row_bg,
    }
    for state in FOUNDATION:
        out["Res/BigMap/foundation_" + state] = (lambda s=state: foundation(s))
    for p in planet_ids:
        out["Res/BigMap/planet_%d" % p] = (lambda p=p: planet(p))
    for lv in range(max_prestige + 1):
        out["Res/Prestige/prestige_level_%d" % lv] = (lambda lv=lv: prestige_medal(lv, max_prestige))
    return out
