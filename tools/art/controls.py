"""Small interface controls: the cash counter of the HUD, on/off switches and
check marks in the style of the shop's rows and buttons, and the field shop
button's pictogram drawn to read at its small size. No words: the engine
draws every caption and number.
"""

from svg import Svg, circle, ellipse, line, path, poly, rect, shade, n
import style
import ui


def money_counter_bg(w=300, h=88):
    """The pill behind the cash counter: dark glass with a rim, room for the
    gem on the left and the plus button on the right."""
    svg = Svg(w, h)
    r = h / 2.0 - 4
    svg.add(rect(4, 8, w - 8, h - 10, r, fill="#000000", fill_opacity="0.35"))
    svg.add(rect(4, 4, w - 8, h - 12, r, fill=svg.linear([(0, "#243552"), (1, "#101A2C")]),
                 stroke="#0A1220", stroke_width="4"))
    svg.add(rect(12, 9, w - 24, (h - 12) * 0.38, r * 0.7, fill="#FFFFFF", fill_opacity="0.10"))
    svg.add(rect(6, 6, w - 12, h - 16, r - 2, fill="none", stroke=style.CASH, stroke_opacity="0.45",
                 stroke_width="3"))
    return svg


def price_chip(w=240, h=64):
    """A dark glass plate under a price on a coloured button, so the money's
    icon reads on a button of its own colour."""
    svg = Svg(w, h)
    r = h / 2.0 - 2
    svg.add(rect(2, 2, w - 4, h - 4, r, fill="#0B1424", fill_opacity="0.55", stroke="#FFFFFF",
                 stroke_opacity="0.25", stroke_width="3"))
    return svg


def plus_button(size=72):
    svg = Svg(size, size)
    c = size / 2.0
    rr = c - 4
    svg.add(circle(c + 1, c + 3, rr, fill="#000000", fill_opacity="0.3"))
    svg.add(circle(c, c, rr, fill=style.body_fill(svg, style.GREEN), stroke=style.ink_of(style.GREEN),
                   stroke_width="4"))
    svg.add(ellipse(c, c - rr * 0.45, rr * 0.6, rr * 0.25, fill="#FFFFFF", fill_opacity="0.3"))
    k = rr * 0.5
    svg.add(line(c - k, c, c + k, c, stroke="#FFFFFF", stroke_width="9", stroke_linecap="round"))
    svg.add(line(c, c - k, c, c + k, stroke="#FFFFFF", stroke_width="9", stroke_linecap="round"))
    return svg


def switch(on, w=180, h=90):
    """An on/off switch: a rounded track (green and lit when on, slate when
    off) with a white knob at its right or left end."""
    svg = Svg(w, h)
    col = style.GREEN if on else "#56627A"
    r = h / 2.0 - 4
    svg.add(rect(4, 8, w - 8, h - 10, r, fill="#000000", fill_opacity="0.3"))
    svg.add(rect(4, 4, w - 8, h - 12, r, fill=svg.linear([(0, shade(col, -0.25)), (1, shade(col, 0.12))]),
                 stroke=style.ink_of(col), stroke_width="4"))
    if on:
        svg.add(rect(14, 10, w - 28, (h - 12) * 0.3, r * 0.6, fill="#FFFFFF", fill_opacity="0.2"))
    kr = r - 7
    kx = w - 8 - r if on else 8 + r
    ky = (h - 8) / 2.0 + 1
    svg.add(circle(kx + 2, ky + 4, kr, fill="#000000", fill_opacity="0.3"))
    svg.add(circle(kx, ky, kr, fill=svg.linear([(0, "#FFFFFF"), (1, "#D6DCE6")]), stroke=style.INK,
                   stroke_width="3"))
    svg.add(ellipse(kx - kr * 0.2, ky - kr * 0.45, kr * 0.5, kr * 0.25, fill="#FFFFFF", fill_opacity="0.8"))
    return svg


def check(on, size=84):
    """The language rows' mark: an empty ring, or a green disc with a tick."""
    svg = Svg(size, size)
    c = size / 2.0
    rr = c - 6
    if on:
        svg.add(circle(c + 1, c + 3, rr, fill="#000000", fill_opacity="0.3"))
        svg.add(circle(c, c, rr, fill=style.body_fill(svg, style.GREEN), stroke=style.ink_of(style.GREEN),
                       stroke_width="4"))
        svg.add(path("M%s %s L%s %s L%s %s" % (n(c - rr * 0.45), n(c + rr * 0.02), n(c - rr * 0.1),
                                                n(c + rr * 0.38), n(c + rr * 0.5), n(c - rr * 0.35)),
                     fill="none", stroke="#FFFFFF", stroke_width="9", stroke_linecap="round",
                     stroke_linejoin="round"))
    else:
        svg.add(circle(c, c, rr, fill="#000000", fill_opacity="0.25", stroke="#FFFFFF", stroke_opacity="0.55",
                       stroke_width="5"))
    return svg


def row_alt():
    """The second shade of a list's rows: the shop's row picture, lighter."""
    return ui.row_bg("#3A5C8E")


def shop_pictogram(size=128, family="car"):
    """The field shop button's pictogram: a striped awning over a vehicle of
    the track's family (car, boat or plane) seen from the side, in few bold
    shapes so it reads at 60 pixels."""
    svg = Svg(size, size)
    ink = style.INK
    # Awning: four scallops, red and white.
    top, bottom = 14, 44
    x0, x1 = 10, size - 10
    step = (x1 - x0) / 4.0
    svg.add(rect(x0 - 2, top - 6, x1 - x0 + 4, 12, 5, fill=shade(style.RED, -0.2), stroke=ink, stroke_width="4"))
    for i in range(4):
        col = style.RED if i % 2 == 0 else "#FFFFFF"
        a = x0 + i * step
        svg.add(path("M%s %s H%s V%s A%s %s 0 0 1 %s %s Z" % (n(a), n(top), n(a + step), n(bottom - step / 2.0),
                                                             n(step / 2.0), n(step / 2.0), n(a), n(bottom - step / 2.0)),
                     fill=col, stroke=ink, stroke_width="4", stroke_linejoin="round"))
    body = style.BLUE
    if family == "boat":
        # Boat: a hull on two waves, a cabin with a window and a funnel.
        svg.add(path("M12 82 H116 L102 104 Q100 108 94 108 H34 Q28 108 26 104 Z",
                     fill=style.body_fill(svg, body), stroke=ink, stroke_width="5", stroke_linejoin="round"))
        svg.add(rect(40, 60, 46, 22, 4, fill="#FFFFFF", stroke=ink, stroke_width="4"))
        svg.add(rect(48, 66, 14, 10, 2, fill="#BFE8FF", stroke=ink, stroke_width="3"))
        svg.add(rect(66, 66, 14, 10, 2, fill="#BFE8FF", stroke=ink, stroke_width="3"))
        svg.add(rect(70, 48, 12, 14, 2, fill=style.RED, stroke=ink, stroke_width="4"))
        svg.add(path("M10 116 Q22 108 34 116 T58 116 T82 116 T106 116 T122 114", fill="none", stroke="#BFE8FF",
                     stroke_width="5", stroke_linecap="round"))
        return svg
    if family == "plane":
        # Plane: a fuselage with a nose and windows, a wing and a tail fin.
        svg.add(path("M16 74 L30 50 H40 L50 74 Z", fill=shade(body, -0.15), stroke=ink, stroke_width="4",
                     stroke_linejoin="round"))
        svg.add(path("M14 76 Q14 70 22 70 H96 Q116 72 120 86 Q116 96 96 96 H26 Q14 94 14 86 Z",
                     fill=style.body_fill(svg, body), stroke=ink, stroke_width="5", stroke_linejoin="round"))
        for cx in (44, 58, 72, 86):
            svg.add(circle(cx, 80, 4, fill="#BFE8FF", stroke=ink, stroke_width="2"))
        svg.add(path("M52 88 L74 88 L56 114 H46 Z", fill=shade(body, -0.15), stroke=ink, stroke_width="4",
                     stroke_linejoin="round"))
        return svg
    # Car: body, cabin with a window, two wheels.
    svg.add(path("M18 100 V84 Q18 76 28 74 L42 72 L54 56 Q57 52 63 52 H84 Q90 52 94 57 L104 72 Q112 73 112 82 V100 Z",
                 fill=style.body_fill(svg, body), stroke=ink, stroke_width="5", stroke_linejoin="round"))
    svg.add(path("M58 71 L65 60 H82 L89 71 Z", fill="#BFE8FF", stroke=ink, stroke_width="4",
                 stroke_linejoin="round"))
    svg.add(rect(24, 80, 14, 6, 3, fill=style.GOLD))
    for cx in (40, 90):
        svg.add(circle(cx, 102, 13, fill="#2A2E3A", stroke=ink, stroke_width="4"))
        svg.add(circle(cx, 102, 5, fill="#C8D0DC"))
    return svg


def catalogue():
    return {
        "Res/Main/money_counter_bg": money_counter_bg,
        "Res/Main/button_plus": plus_button,
        "Res/UI/price_chip": price_chip,
        "Res/Main/icon_shop_small": shop_pictogram,
        "Res/Main/icon_shop_small_boat": lambda: shop_pictogram(family="boat"),
        "Res/Main/icon_shop_small_plane": lambda: shop_pictogram(family="plane"),
        "Res/UI/switch_on": lambda: switch(True),
        "Res/UI/switch_off": lambda: switch(False),
        "Res/UI/check_on": lambda: check(True),
        "Res/UI/check_off": lambda: check(False),
        "Res/UI/row_alt": row_alt,
    }
