"""Pictures of the tutorials: the pointing finger and the arrow of the
overlay, the click ripple, the hint-tip arrow on guided buttons, the dialog's
speech bubble and the unlock announcement (a glow, a ribbon plate and one
badge per announced feature). No words: the engine draws the texts.
"""

import math

from svg import Svg, circle, ellipse, path, poly, rect, shade, n, translate
import style
import ui


def finger(size=160):
    """A white-gloved hand pointing up and to the left; the fingertip is at
    (22, 18) of the picture, the point the tutorial aims at."""
    svg = Svg(size, size)
    k = size / 160.0
    ink = style.INK
    glove = svg.linear([(0, "#FFFFFF"), (1, "#D5DCE8")])

    def shapes(grow, fill, stroke=None):
        out = []
        out.append(path("M%s %s L%s %s" % (n(33 * k), n(29 * k), n(92 * k), n(88 * k)), fill="none", stroke=stroke or fill,
                        stroke_width=n((22 + 2 * grow) * k), stroke_linecap="round"))
        out.append(circle(106 * k, 110 * k, (40 + grow) * k, fill=fill))
        out.append(ellipse(70 * k, 122 * k, (19 + grow) * k, (12 + grow) * k, fill=fill,
                           transform="rotate(-35 %s %s)" % (n(70 * k), n(122 * k))))
        out.append(rect((118 - grow) * k, (132 - grow) * k, (30 + 2 * grow) * k, (24 + 2 * grow) * k, 6 * k, fill=fill,
                        transform="rotate(-45 %s %s)" % (n(133 * k), n(144 * k))))
        return out

    svg.add(translate(4 * k, 6 * k, shapes(5, "#000000")), )
    svg.body[-1] = svg.body[-1].replace("<g ", '<g opacity="0.25" ', 1)
    svg.add(shapes(5, ink))
    svg.add(shapes(0, glove, "#FFFFFF"))
    # The cuff, the knuckles and a gloss on the fingertip.
    svg.add(rect(118 * k, 132 * k, 30 * k, 24 * k, 6 * k, fill=style.ORANGE,
                 transform="rotate(-45 %s %s)" % (n(133 * k), n(144 * k))))
    for (x1, y1, x2, y2) in ((96, 84, 112, 100), (112, 78, 126, 96), (126, 88, 136, 104)):
        svg.add(path("M%s %s L%s %s" % (n(x1 * k), n(y1 * k), n(x2 * k), n(y2 * k)), fill="none", stroke=ink,
                     stroke_opacity="0.4", stroke_width=n(4 * k), stroke_linecap="round"))
    svg.add(ellipse(34 * k, 30 * k, 5 * k, 9 * k, fill="#FFFFFF", fill_opacity="0.8",
                    transform="rotate(-45 %s %s)" % (n(34 * k), n(30 * k))))
    return svg


def big_arrow(w=110, h=130):
    """A bold golden arrow pointing down; its tip is the bottom centre."""
    svg = Svg(w, h)
    pts = [(w * 0.32, 6), (w * 0.68, 6), (w * 0.68, h * 0.5), (w - 6, h * 0.5), (w / 2.0, h - 6), (6, h * 0.5),
           (w * 0.32, h * 0.5)]
    svg.add(poly([(x + 3, y + 4) for x, y in pts], fill="#000000", fill_opacity="0.25"))
    svg.add(poly(pts, fill=svg.linear([(0, shade(style.GOLD, 0.35)), (1, shade(style.ORANGE, -0.1))]),
                 stroke=style.ink_of(style.ORANGE), stroke_width="5", stroke_linejoin="round"))
    svg.add(poly([(w * 0.38, 12), (w * 0.5, 12), (w * 0.5, h * 0.55), (w * 0.38, h * 0.55)], fill="#FFFFFF",
                 fill_opacity="0.35"))
    return svg


def tip_arrow(w=72, h=80):
    """The small hint arrow over a guided button, pointing down at it."""
    svg = Svg(w, h)
    pts = [(w * 0.3, 4), (w * 0.7, 4), (w * 0.7, h * 0.46), (w - 4, h * 0.46), (w / 2.0, h - 4), (4, h * 0.46),
           (w * 0.3, h * 0.46)]
    svg.add(poly(pts, fill=svg.linear([(0, "#FFE066"), (1, style.RED)]), stroke=style.INK, stroke_width="4",
                 stroke_linejoin="round"))
    return svg


def ripple(frame, frames=4, size=170):
    """One frame of the tap ripple: a ring that widens and fades."""
    svg = Svg(size, size)
    c = size / 2.0
    t = (frame + 1) / float(frames)
    r = 18 + 62 * t
    svg.add(circle(c, c, r, fill="#FFFFFF", fill_opacity=n(0.18 * (1 - t) + 0.04)))
    svg.add(circle(c, c, r, fill="none", stroke="#FFFFFF", stroke_opacity=n(0.95 - 0.7 * t), stroke_width=n(10 - 6 * t)))
    return svg


def dialog_bubble(w=760, h=300):
    """The guide's speech bubble, its tail towards the avatar at the lower left."""
    svg = Svg(w, h)
    r = 46
    body = ("M%d 8 L%d 8 Q%d 8 %d %d L%d %d Q%d %d %d %d L120 %d L40 %d L84 %d L%d %d Q8 %d 8 %d L8 %d Q8 8 %d 8 Z"
            % (r + 8, w - r - 8, w - 8, w - 8, r + 8, w - 8, h - r - 40, w - 8, h - 40, w - r - 8, h - 40,
               h - 40, h - 4, h - 40, r + 8, h - 40, h - 40, h - r - 40, r + 8, r + 8))
    svg.add(path(body, fill="#000000", fill_opacity="0.22", transform="translate(5 7)"))
    svg.add(path(body, fill=svg.linear([(0, "#FFFFFF"), (1, "#EEF1E4")]), stroke=style.INK, stroke_width="6",
                 stroke_linejoin="round"))
    svg.add(rect(30, 22, w - 60, 36, 18, fill="#FFFFFF", fill_opacity="0.7"))
    return svg


def unlock_glow(size=560):
    """Rays of light behind an announced feature."""
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c, c, c * 0.95, fill=svg.radial([(0, "#FFF6C0", 0.95), (0.5, "#FFD24A", 0.45), (1, "#FFB000", 0)])))
    for i in range(12):
        a = math.radians(i * 30)
        pts = [(c, c), (c + math.cos(a - 0.1) * c * 0.98, c + math.sin(a - 0.1) * c * 0.98),
               (c + math.cos(a + 0.1) * c * 0.98, c + math.sin(a + 0.1) * c * 0.98)]
        svg.add(poly(pts, fill="#FFF3B0", fill_opacity="0.35"))
    return svg


def unlock_plate(w=700, h=120):
    """The ribbon under the announcement's caption."""
    svg = Svg(w, h)
    col = style.BLUE
    svg.add(poly([(0, 22), (70, 22), (70, h - 8), (0, h - 8), (26, (h + 14) / 2.0)], fill=shade(col, -0.35)))
    svg.add(poly([(w, 22), (w - 70, 22), (w - 70, h - 8), (w, h - 8), (w - 26, (h + 14) / 2.0)], fill=shade(col, -0.35)))
    svg.add(rect(40, 8, w - 80, h - 24, 20, fill=svg.linear([(0, shade(col, 0.3)), (1, shade(col, -0.15))]),
                 stroke=style.ink_of(col), stroke_width="5"))
    svg.add(rect(56, 16, w - 112, 24, 12, fill="#FFFFFF", fill_opacity="0.25"))
    return svg


def unlock_badge(glyph_name, col, size=260):
    """A feature's badge in the announcement: its HUD pictogram on a big coin."""
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c + 4, c + 8, c - 10, fill="#000000", fill_opacity="0.25"))
    svg.add(circle(c, c, c - 10, fill=style.body_fill(svg, col), stroke=style.ink_of(col), stroke_width="8"))
    svg.add(circle(c, c, c - 30, fill="none", stroke="#FFFFFF", stroke_opacity="0.35", stroke_width="6"))
    if glyph_name == "manager":
        # A manager: head, shoulders and a red tie.
        svg.add(circle(c, c - 34, 30, fill="#FFFFFF", stroke=style.INK, stroke_width="6"))
        svg.add(path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            n(c - 62), n(c + 66), n(c - 58), n(c + 6), n(c), n(c + 4), n(c), n(c + 4), n(c + 58), n(c + 6),
            n(c + 62), n(c + 66)), fill="#FFFFFF", stroke=style.INK, stroke_width="6", stroke_linejoin="round"))
        svg.add(poly([(c - 10, c + 6), (c + 10, c + 6), (c + 14, c + 50), (c, c + 64), (c - 14, c + 50)],
                     fill=style.RED, stroke=style.INK, stroke_width="4", stroke_linejoin="round"))
    else:
        svg.add(ui.glyph(glyph_name, svg, c, size / 128.0 * 0.62))
    return svg


# The view-opening rows that announce their button: row id -> (pictogram, colour).
UNLOCK_BADGES = {
    2: ("task", style.GREEN),
    3: ("bigmap", style.BLUE),
    4: ("ads", style.AD_PURPLE),
    5: ("manager", style.ORANGE),
    6: ("prestige", style.GOLD),
}


def catalogue():
    out = {
        "Res/Guide/guide_finger": finger,
        "Res/Guide/guide_arrow": big_arrow,
        "Res/Guide/tip_arrow": tip_arrow,
        "Res/Guide/dialog_bubble": dialog_bubble,
        "Res/UnlockTip/unlock_glow": unlock_glow,
        "Res/UnlockTip/unlock_plate": unlock_plate,
    }
    for i in range(4):
        out["Res/Guide/click_ripple_%d" % i] = (lambda i=i: ripple(i))
    for row, (g, col) in UNLOCK_BADGES.items():
        out["Res/UnlockTip/unlock_icon_%d" % row] = (lambda g=g, col=col: unlock_badge(g, col))
    return out
