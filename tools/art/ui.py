"""Interface art: buttons, panels, currency icons, item icons, badges and the
app icon. Buttons and panels carry no words: the engine draws the captions.
"""

import math

from svg import Svg, embed, circle, ellipse, group, line, path, poly, rect, translate, shade, mix, n
import style

ICON = 128

COIN = {0: "#FFC12E", 1: "#FFC12E", 2: "#FF9F3A", 3: "#7FD8FF"}
BRANCH = {0: "#B06AFF", 1: "#B06AFF", 2: "#3AC0FF", 3: "#FF6AA0"}


def button(colour, w=360, h=140, radius=40):
    svg = Svg(w, h)
    svg.add(style.rounded_panel(svg, w, h, colour, radius, sw=5))
    return svg


def watch_ad_button(w=360, h=140):
    return button(style.AD_PURPLE, w, h)


def panel(w=960, h=1200):
    svg = Svg(w, h)
    svg.add(rect(6, 14, w - 12, h - 16, 48, fill="#000000", fill_opacity="0.3"))
    svg.add(rect(4, 4, w - 8, h - 14, 48, fill=svg.linear([(0, shade(style.PANEL, 0.15)), (1, shade(style.PANEL, -0.15))]),
                 stroke=style.PANEL_EDGE, stroke_width="8"))
    svg.add(rect(24, 24, w - 48, h - 54, 32, fill="none", stroke="#FFFFFF", stroke_opacity="0.18", stroke_width="4"))
    svg.add(rect(24, 24, w - 48, 90, 30, fill="#FFFFFF", fill_opacity="0.08"))
    return svg


def coin(colour, size=ICON, special=False, new=False, planet=1):
    svg = Svg(size, size)
    c = size / 2.0
    r = size * 0.42
    ink = style.ink_of(colour)
    svg.add(circle(c + 3, c + 5, r, fill="#000000", fill_opacity="0.25"))
    svg.add(circle(c, c, r, fill=svg.linear([(0, shade(colour, 0.35)), (1, shade(colour, -0.25))]), stroke=ink,
                   stroke_width=n(size * 0.04)))
    svg.add(circle(c, c, r * 0.74, fill=shade(colour, -0.08), stroke=shade(colour, 0.35), stroke_width=n(size * 0.03)))
    # The mark of the planet: a loop (1), a sun (2), a snow star (3).
    m = r * 0.42
    mk = shade(colour, 0.45)
    if planet == 2:
        svg.add(circle(c, c, m * 0.55, fill=mk))
        for k in range(8):
            a = math.radians(k * 45)
            svg.add(line(c + math.cos(a) * m * 0.75, c + math.sin(a) * m * 0.75, c + math.cos(a) * m,
                         c + math.sin(a) * m, stroke=mk, stroke_width=n(size * 0.04), stroke_linecap="round"))
    elif planet == 3:
        for k in range(3):
            a = math.radians(k * 60)
            svg.add(line(c - math.cos(a) * m, c - math.sin(a) * m, c + math.cos(a) * m, c + math.sin(a) * m,
                         stroke=mk, stroke_width=n(size * 0.05), stroke_linecap="round"))
    else:
        svg.add(rect(c - m, c - m * 0.6, 2 * m, 1.2 * m, m * 0.6, fill="none", stroke=mk,
                     stroke_width=n(size * 0.06)))
    svg.add(ellipse(c - r * 0.35, c - r * 0.45, r * 0.28, r * 0.14, fill="#FFFFFF", fill_opacity="0.55",
                    transform="rotate(-35 %s %s)" % (n(c - r * 0.35), n(c - r * 0.45))))
    if special:
        svg.add(style.star(c + r * 0.78, c - r * 0.78, size * 0.16, fill="#FFFFFF", stroke=ink, sw=size * 0.02))
    if new:
        svg.add(circle(c, c, r + size * 0.03, fill="none", stroke="#FFFFFF", stroke_opacity="0.7",
                       stroke_width=n(size * 0.02)))
    return svg


def gem(svg, cx, cy, s, colour=style.CASH):
    ink = style.ink_of(colour)
    pts = [(cx - s, cy - s * 0.3), (cx - s * 0.5, cy - s * 0.8), (cx + s * 0.5, cy - s * 0.8),
           (cx + s, cy - s * 0.3), (cx, cy + s)]
    return [poly(pts, fill=svg.linear([(0, shade(colour, 0.4)), (1, shade(colour, -0.3))]), stroke=ink,
                 stroke_width=n(max(2, s * 0.1)), stroke_linejoin="round"),
            poly([(cx - s * 0.5, cy - s * 0.8), (cx - s * 0.2, cy - s * 0.3), (cx + s * 0.2, cy - s * 0.3),
                  (cx + s * 0.5, cy - s * 0.8)], fill="#FFFFFF", fill_opacity="0.35"),
            line(cx - s, cy - s * 0.3, cx + s, cy - s * 0.3, stroke=ink, stroke_width=n(max(1.5, s * 0.06)))]


def cash_icon(count=1, size=ICON):
    svg = Svg(size, size)
    k = size / 128.0
    spots = [[(64, 68, 40)], [(46, 74, 30), (82, 66, 32)], [(40, 82, 26), (88, 82, 26), (64, 56, 30)],
             [(36, 86, 22), (64, 90, 24), (92, 86, 22), (64, 54, 28)],
             [(30, 92, 20), (56, 94, 22), (84, 94, 22), (44, 64, 24), (80, 60, 26)],
             [(28, 96, 18), (52, 98, 20), (78, 98, 20), (100, 92, 18), (44, 68, 22), (76, 62, 26)]]
    svg.add(ellipse(64 * k, 112 * k, 48 * k, 10 * k, fill="#000000", fill_opacity="0.25"))
    for x, y, s in spots[min(count, len(spots)) - 1]:
        svg.add(gem(svg, x * k, y * k, s * k))
    return svg


def coin_pile(colour, planet, size=ICON, big=False):
    svg = Svg(size, size)
    k = size / 128.0
    svg.add(ellipse(64 * k, 112 * k, 54 * k, 12 * k, fill="#000000", fill_opacity="0.25"))
    stacks = [(30, 3), (64, 5), (98, 3)] if not big else [(22, 3), (48, 5), (80, 6), (106, 3)]
    ink = style.ink_of(colour)
    for x, hgt in stacks:
        for j in range(hgt):
            y = (104 - j * 12) * k
            svg.add(ellipse(x * k, y, 22 * k, 9 * k, fill=shade(colour, -0.1 + 0.05 * (j % 2)), stroke=ink,
                            stroke_width=n(2.5 * k)))
        svg.add(ellipse(x * k, (104 - (hgt - 1) * 12) * k, 16 * k, 5 * k, fill=shade(colour, 0.35)))
    return svg


def flask(colour, size=ICON):
    """The talent (skill) point: a round flask with a glowing star."""
    svg = Svg(size, size)
    k = size / 128.0
    ink = style.ink_of(colour)
    svg.add(ellipse(64 * k, 116 * k, 40 * k, 8 * k, fill="#000000", fill_opacity="0.25"))
    svg.add(path("M%s %s L%s %s L%s %s A%s %s 0 1 1 %s %s L%s %s Z" % (
        n(52 * k), n(14 * k), n(76 * k), n(14 * k), n(76 * k), n(46 * k), n(40 * k), n(40 * k), n(52 * k), n(46 * k),
        n(52 * k), n(14 * k)), fill=svg.linear([(0, shade(colour, 0.5)), (1, shade(colour, -0.2))]), stroke=ink,
        stroke_width=n(5 * k), stroke_linejoin="round"))
    svg.add(rect(46 * k, 8 * k, 36 * k, 12 * k, 4 * k, fill="#E8E8F0", stroke=ink, stroke_width=n(4 * k)))
    svg.add(style.star(64 * k, 78 * k, 22 * k, fill="#FFFFFF", stroke=shade(colour, -0.3), sw=3 * k))
    svg.add(ellipse(44 * k, 64 * k, 6 * k, 12 * k, fill="#FFFFFF", fill_opacity="0.5"))
    return svg


def planet_avatar(planet, size=ICON):
    pal = style.PLANETS.get(planet, style.PLANETS[1])
    svg = Svg(size, size)
    c = size / 2.0
    r = size * 0.4
    svg.add(circle(c, c, r, fill=svg.radial([(0, shade(pal["ground"], 0.3)), (1, shade(pal["ground2"], -0.3))],
                                             fx=0.35, fy=0.3), stroke=style.INK, stroke_width="4"))
    svg.add(ellipse(c - r * 0.3, c + r * 0.2, r * 0.35, r * 0.22, fill=pal["water"]))
    svg.add(ellipse(c + r * 0.35, c - r * 0.3, r * 0.25, r * 0.15, fill=pal["accent"], fill_opacity="0.8"))
    svg.add(ellipse(c, c, r * 1.35, r * 0.3, fill="none", stroke="#FFFFFF", stroke_opacity="0.7", stroke_width="5",
                    transform="rotate(-20 %s %s)" % (n(c), n(c))))
    return svg


def arrows_up(svg, cx, cy, count, colour="#3DDC5A", s=1.0):
    out = []
    for k in range(count):
        y = cy - k * 22 * s
        out.append(poly([(cx - 20 * s, y + 10 * s), (cx, y - 12 * s), (cx + 20 * s, y + 10 * s), (cx + 12 * s, y + 16 * s),
                         (cx, y + 4 * s), (cx - 12 * s, y + 16 * s)], fill=colour, stroke=style.ink_of(colour),
                        stroke_width=n(3 * s), stroke_linejoin="round"))
    return out


def clock_ring(svg, cx, cy, r, share):
    a = math.radians(-90 + 360 * min(0.999, share))
    x, y = cx + r * math.cos(a), cy + r * math.sin(a)
    large = 1 if share > 0.5 else 0
    return [circle(cx, cy, r, fill="#FFFFFF", stroke=style.INK, stroke_width="3"),
            path("M%s %s L%s %s A%s %s 0 %d 1 %s %s Z" % (n(cx), n(cy), n(cx), n(cy - r), n(r), n(r), large, n(x), n(y)),
                 fill="#5AB0FF")]


def item_icon(row):
    t = row["itemType"]
    sub = row.get("subType", 0)
    iid = row["id"]
    if t == 1:
        return cash_icon(max(1, iid - 110100))
    if t == 2:
        return coin_pile(COIN.get(sub, COIN[1]), sub)
    if t == 3:
        return flask(BRANCH.get(sub, BRANCH[1]))
    svg = Svg(ICON, ICON)
    if t == 4:  # coin multiplier for a time
        svg.add(embed(svg, coin(COIN[1]), 4, 24, 96, 96))
        svg.add(arrows_up(svg, 100, 44, int(row.get("para", 1)) + 0))
        svg.add(clock_ring(svg, 28, 28, 18, min(1.0, row.get("effectTime", 0) / 7200.0)))
    elif t == 5:  # instant coins: a bag, or a chest
        ink = "#6A4A1A"
        if sub == 1:
            svg.add(rect(16, 50, 96, 62, 10, fill=svg.linear([(0, "#C8894A"), (1, "#8A5A2A")]), stroke=ink, stroke_width="5"))
            svg.add(path("M16 60 Q64 10 112 60Z", fill="#B0783E", stroke=ink, stroke_width="5"))
            svg.add(rect(56, 54, 16, 22, 4, fill=style.GOLD, stroke=ink, stroke_width="3"))
        else:
            svg.add(path("M40 40 Q20 60 22 90 Q26 118 64 118 Q102 118 106 90 Q108 60 88 40Z",
                         fill=svg.linear([(0, "#E8C078"), (1, "#B08040")]), stroke=ink, stroke_width="5"))
            svg.add(rect(44, 28, 40, 16, 6, fill="#C89A50", stroke=ink, stroke_width="4"))
        scale = 0.3 + 0.1 * min(4, row.get("para", 3600) // 1800)
        svg.add(embed(svg, coin(COIN[1]), 64 - 64 * scale, 76 - 64 * scale, 128 * scale, 128 * scale))
    elif t == 6:  # speed boost: a lightning bolt
        svg.add(poly([(72, 8), (30, 70), (60, 70), (48, 120), (98, 50), (66, 50), (82, 8)],
                     fill=svg.linear([(0, "#FFF07A"), (1, "#FFB02E")]), stroke="#8A5A00", stroke_width="5",
                     stroke_linejoin="round"))
        svg.add(clock_ring(svg, 104, 104, 16, min(1.0, row.get("effectTime", 0) / 7200.0)))
    elif t == 10:  # the night shift: a moon over a coin
        svg.add(embed(svg, coin(COIN[1]), 24, 30, 96, 96))
        svg.add(path("M40 10 A30 30 0 1 0 70 48 A24 24 0 1 1 40 10Z", fill="#FFF3B0", stroke="#6A5A20",
                     stroke_width="4"))
    elif t == 11:  # no adverts: a crossed-out screen
        svg.add(rect(14, 26, 100, 70, 12, fill="#3A4A6A", stroke=style.INK, stroke_width="5"))
        svg.add(poly([(54, 44), (54, 78), (80, 61)], fill="#FFFFFF"))
        svg.add(line(18, 112, 110, 14, stroke=style.RED, stroke_width="12", stroke_linecap="round"))
    elif t == 9:  # golden ticket
        svg.add(path("M10 40 L118 40 L118 56 A10 10 0 0 0 118 76 L118 92 L10 92 L10 76 A10 10 0 0 0 10 56Z",
                     fill=svg.linear([(0, "#FFE27A"), (1, "#F0A820")]), stroke="#8A5A00", stroke_width="5",
                     transform="rotate(-12 64 66)"))
        svg.add(style.star(64, 66, 20, fill="#FFFFFF", stroke="#8A5A00", sw=3))
    elif t == 7:  # boost crate
        svg.add(rect(14, 40, 100, 76, 10, fill=svg.linear([(0, "#5AA0FF"), (1, "#2A60C0")]), stroke=style.INK,
                     stroke_width="5"))
        svg.add(rect(8, 30, 112, 22, 8, fill="#6AB0FF", stroke=style.INK, stroke_width="5"))
        svg.add(poly([(70, 56), (48, 86), (62, 86), (56, 110), (82, 78), (68, 78), (76, 56)], fill="#FFE27A",
                     stroke="#8A5A00", stroke_width="3", stroke_linejoin="round"))
    else:
        svg.add(style.star(64, 64, 50))
    return svg


ITEM_TYPE_SAMPLE = {0: {"id": 0, "itemType": 0}, 1: {"id": 110101, "itemType": 1},
                    2: {"id": 120101, "itemType": 2, "subType": 1}, 3: {"id": 130101, "itemType": 3, "subType": 1},
                    4: {"id": 140101, "itemType": 4, "para": 1, "effectTime": 1800},
                    5: {"id": 150101, "itemType": 5, "para": 3600}, 6: {"id": 160101, "itemType": 6, "effectTime": 1800},
                    7: {"id": 210101, "itemType": 7}, 8: {"id": 0, "itemType": 8}, 9: {"id": 190101, "itemType": 9},
                    10: {"id": 170101, "itemType": 10, "effectTime": 86400}, 11: {"id": 180101, "itemType": 11}}


def spinner(size=128):
    svg = Svg(size, size)
    c = size / 2.0
    for k in range(12):
        a = math.radians(k * 30 - 90)
        svg.add(line(c + math.cos(a) * 26, c + math.sin(a) * 26, c + math.cos(a) * 52, c + math.sin(a) * 52,
                     stroke="#FFFFFF", stroke_opacity=n(0.15 + 0.85 * k / 11.0), stroke_width="12",
                     stroke_linecap="round"))
    return svg


def loading_flag():
    """The runner on the loading bar: a chequered flag."""
    svg = Svg(96, 96)
    svg.add(line(18, 10, 18, 90, stroke="#5A4A3A", stroke_width="7", stroke_linecap="round"))
    svg.add(path("M20 12 Q50 0 84 14 L84 54 Q50 40 20 54Z", fill="#FFFFFF", stroke=style.INK, stroke_width="4"))
    for i in range(4):
        for j in range(3):
            if (i + j) % 2 == 0:
                svg.add(rect(20 + i * 16, 14 + j * 13, 16, 13, fill=style.INK))
    return svg


def guide_avatar():
    """The guide: a friendly driver with a cap, for the tutorial dialogs."""
    svg = Svg(256, 256)
    svg.add(circle(128, 140, 100, fill=svg.radial([(0, "#8ED0FF"), (1, "#3A8AD8")]), stroke=style.INK, stroke_width="6"))
    svg.add(path("M48 240 Q128 150 208 240Z", fill=style.ORANGE, stroke=style.INK, stroke_width="6"))
    svg.add(circle(128, 128, 56, fill="#FFD8B0", stroke=style.INK, stroke_width="6"))
    svg.add(path("M70 112 Q128 40 186 112Z", fill=style.RED, stroke=style.INK, stroke_width="6"))
    svg.add(rect(60, 104, 136, 16, 8, fill=shade(style.RED, -0.2), stroke=style.INK, stroke_width="5"))
    for x in (108, 148):
        svg.add(circle(x, 134, 7, fill=style.INK))
    svg.add(path("M106 156 Q128 174 150 156", fill="none", stroke=style.INK, stroke_width="6", stroke_linecap="round"))
    return svg


def collect_glow(frame, frames=8):
    """One frame of the 'ready to collect' shimmer: a ring of rays turning."""
    svg = Svg(160, 160)
    for k in range(8):
        a = math.radians(k * 45 + frame * 45.0 / frames)
        svg.add(poly([(80, 80), (80 + math.cos(a - 0.12) * 76, 80 + math.sin(a - 0.12) * 76),
                      (80 + math.cos(a + 0.12) * 76, 80 + math.sin(a + 0.12) * 76)], fill="#FFE27A",
                     fill_opacity="0.55"))
    svg.add(circle(80, 80, 30, fill="#FFF6C0", fill_opacity="0.8"))
    return svg


def app_icon(size=256):
    svg = Svg(size, size)
    k = size / 256.0
    svg.add(rect(0, 0, size, size, 56 * k, fill=svg.linear([(0, "#5AC8FF"), (1, "#2F6CE0")])))
    # The loop, and a car running on it.
    svg.add(rect(40 * k, 56 * k, 176 * k, 144 * k, 60 * k, fill="none", stroke="#3A3E4A", stroke_width=n(30 * k)))
    svg.add(rect(40 * k, 56 * k, 176 * k, 144 * k, 60 * k, fill="none", stroke="#FFD24A", stroke_width=n(4 * k),
                 stroke_dasharray="%s %s" % (n(14 * k), n(12 * k))))
    svg.add(rect(108 * k, 34 * k, 40 * k, 44 * k, 6 * k, fill=style.GOLD, stroke=style.INK, stroke_width=n(5 * k)))
    import vehicles
    svg.add(embed(svg, vehicles.picture("car", 21, 1), 68 * k, 70 * k, 120 * k, 120 * k))
    svg.add(embed(svg, coin(COIN[1]), 150 * k, 140 * k, 96 * k, 96 * k))
    return svg


def catalogue(items, planet_ids):
    out = {
        "Res/Common/blue_button_bg": lambda: button(style.BLUE),
        "Res/Common/green_button_bg": lambda: button(style.GREEN),
        "Res/Common/btn_gray": lambda: button(style.GREY),
        "Res/Common/button_cash_buy": lambda: button(style.CASH),
        "Res/Common/button_watch_ads_free": watch_ad_button,
        "Res/UI/panel_bg": panel,
        "Res/Common/juhua": spinner,
        "Res/Common/loading_flag": loading_flag,
        "Res/Guide/guide_avatar": guide_avatar,
        "Res/Common/cash": lambda: cash_icon(1),
        "Res/Common/app_icon": app_icon,
    }
    slots = sorted(set([0] + list(planet_ids)))
    for p in slots:
        col = COIN.get(p, COIN[1])
        pl = p if p in style.PLANETS else 1
        out["Res/Common/coin_%d" % p] = (lambda c=col, pl=pl: coin(c, planet=pl))
        out["Res/Common/coin_special_%d" % p] = (lambda c=col, pl=pl: coin(c, special=True, planet=pl))
        out["Res/Common/coin_new_%d" % p] = (lambda c=col, pl=pl: coin(c, new=True, planet=pl))
        out["Res/Common/coin_special_new_%d" % p] = (lambda c=col, pl=pl: coin(c, special=True, new=True, planet=pl))
        out["Res/Common/science_%d" % p] = (lambda b=BRANCH.get(p, BRANCH[1]): flask(b))
        out["Res/Common/planet_avatar_%d" % p] = (lambda pl=pl: planet_avatar(pl))
    out["Res/Common/pile_of_coins_0"] = lambda: coin_pile(COIN[1], 1, big=True)
    for row in items.values():
        if row["itemType"] == 2:
            out["Res/Common/pile_of_coins_%d" % row["id"]] = (
                lambda s=row.get("subType", 1): coin_pile(COIN.get(s, COIN[1]), s, big=True))
        name = str(row["id"]) if str(row.get("icon", "0")) in ("0", "") else str(row["icon"])
        out["Res/ItemIcon/" + name] = (lambda r=row: item_icon(r))
    for t, row in ITEM_TYPE_SAMPLE.items():
        out["Res/ItemIcon/type_%d" % t] = (lambda r=row: item_icon(r))
    for f in range(1, 9):
        out["Res/DailyTask/CanCollect/%d" % f] = (lambda f=f: collect_glow(f - 1))
    out.update(hud_catalogue())
    return out


# ---- HUD, shop and level-up art --------------------------------------------------

def glyph(name, svg, c=64.0, s=1.0, col="#FFFFFF"):
    """White pictograms for the round HUD buttons (centre c, scale s)."""
    ink = style.INK
    k = s
    sw = n(5 * k)
    g = []
    if name == "settings":
        for a in range(0, 360, 45):
            r = math.radians(a)
            g.append(line(c + math.cos(r) * 20 * k, c + math.sin(r) * 20 * k, c + math.cos(r) * 40 * k,
                          c + math.sin(r) * 40 * k, stroke=col, stroke_width=n(14 * k), stroke_linecap="round"))
        g.append(circle(c, c, 30 * k, fill=col, stroke=ink, stroke_width=sw))
        g.append(circle(c, c, 12 * k, fill=ink))
    elif name == "prestige":
        g.append(path("M%s %s A%s %s 0 1 1 %s %s" % (n(c - 30 * k), n(c + 10 * k), n(32 * k), n(32 * k),
                                                     n(c + 10 * k), n(c + 32 * k)),
                      fill="none", stroke=col, stroke_width=n(12 * k), stroke_linecap="round"))
        g.append(poly([(c - 44 * k, c + 4 * k), (c - 16 * k, c + 4 * k), (c - 30 * k, c + 28 * k)], fill=col))
        g.append(style.star(c + 2 * k, c - 2 * k, 16 * k, fill=style.GOLD, sw=3 * k))
    elif name == "cash":
        g += gem(svg, c, c, 36 * k)
    elif name == "ufo":
        g.append(ellipse(c, c - 8 * k, 20 * k, 18 * k, fill="#9FFFE0", stroke=ink, stroke_width=sw))
        g.append(ellipse(c, c + 6 * k, 44 * k, 14 * k, fill="#C8D0DC", stroke=ink, stroke_width=sw))
        for dx in (-24, 0, 24):
            g.append(circle(c + dx * k, c + 6 * k, 4 * k, fill=style.GOLD))
    elif name == "puzzle":
        g.append(rect(c - 36 * k, c - 36 * k, 72 * k, 72 * k, 10 * k, fill=col, stroke=ink, stroke_width=sw))
        g.append(rect(c - 28 * k, c - 12 * k, 36 * k, 16 * k, 4 * k, fill=style.RED))
        g.append(rect(c + 12 * k, c - 28 * k, 16 * k, 36 * k, 4 * k, fill=style.BLUE))
        g.append(rect(c - 12 * k, c + 12 * k, 36 * k, 16 * k, 4 * k, fill=style.GREEN))
    elif name == "cheat":
        g.append(path("M%s %s l%s %s l%s %s" % (n(c - 30 * k), n(c - 20 * k), n(24 * k), n(20 * k), n(-24 * k),
                                                n(20 * k)), fill="none", stroke=col, stroke_width=n(10 * k),
                      stroke_linecap="round", stroke_linejoin="round"))
        g.append(line(c + 2 * k, c + 24 * k, c + 34 * k, c + 24 * k, stroke=col, stroke_width=n(10 * k),
                      stroke_linecap="round"))
    elif name == "task":
        g.append(rect(c - 30 * k, c - 38 * k, 60 * k, 76 * k, 8 * k, fill=col, stroke=ink, stroke_width=sw))
        for j in range(3):
            y = c - 18 * k + j * 20 * k
            g.append(path("M%s %s l%s %s l%s %s" % (n(c - 20 * k), n(y), n(5 * k), n(5 * k), n(9 * k), n(-10 * k)),
                          fill="none", stroke=style.GREEN, stroke_width=n(5 * k), stroke_linecap="round"))
            g.append(line(c - 2 * k, y, c + 20 * k, y, stroke="#8A94A8", stroke_width=n(5 * k), stroke_linecap="round"))
    elif name == "bigmap":
        g.append(poly([(c - 40 * k, c - 28 * k), (c - 14 * k, c - 36 * k), (c + 14 * k, c - 28 * k),
                       (c + 40 * k, c - 36 * k), (c + 40 * k, c + 28 * k), (c + 14 * k, c + 36 * k),
                       (c - 14 * k, c + 28 * k), (c - 40 * k, c + 36 * k)], fill="#F4E4B0", stroke=ink,
                      stroke_width=sw, stroke_linejoin="round"))
        g.append(circle(c + 4 * k, c - 4 * k, 10 * k, fill=style.RED, stroke=ink, stroke_width=n(3 * k)))
    elif name == "shop":
        g.append(path("M%s %s L%s %s L%s %s L%s %s Z" % (n(c - 36 * k), n(c - 16 * k), n(c + 36 * k), n(c - 16 * k),
                                                         n(c + 28 * k), n(c + 36 * k), n(c - 28 * k), n(c + 36 * k)),
                      fill=style.ORANGE, stroke=ink, stroke_width=sw, stroke_linejoin="round"))
        g.append(path("M%s %s Q%s %s %s %s" % (n(c - 16 * k), n(c - 16 * k), n(c), n(c - 56 * k), n(c + 16 * k),
                                               n(c - 16 * k)), fill="none", stroke=ink, stroke_width=sw))
        g += gem(svg, c, c + 10 * k, 16 * k)
    elif name == "bag":
        g.append(path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            n(c - 34 * k), n(c - 10 * k), n(c), n(c - 30 * k), n(c + 34 * k), n(c - 10 * k), n(c + 30 * k),
            n(c + 36 * k), n(c), n(c + 44 * k), n(c - 30 * k), n(c + 36 * k)), fill="#C8894A", stroke=ink,
            stroke_width=sw, stroke_linejoin="round"))
        g.append(rect(c - 14 * k, c - 38 * k, 28 * k, 14 * k, 6 * k, fill="#A86A30", stroke=ink, stroke_width=n(4 * k)))
    elif name == "ads":
        g.append(rect(c - 38 * k, c - 28 * k, 76 * k, 56 * k, 12 * k, fill=col, stroke=ink, stroke_width=sw))
        g.append(poly([(c - 10 * k, c - 16 * k), (c - 10 * k, c + 16 * k), (c + 16 * k, c)], fill=style.AD_PURPLE))
    elif name == "activity":
        g.append(rect(c - 34 * k, c - 14 * k, 68 * k, 48 * k, 6 * k, fill=style.RED, stroke=ink, stroke_width=sw))
        g.append(rect(c - 38 * k, c - 28 * k, 76 * k, 18 * k, 6 * k, fill=shade(style.RED, 0.2), stroke=ink,
                      stroke_width=sw))
        g.append(rect(c - 7 * k, c - 28 * k, 14 * k, 62 * k, 2 * k, fill=style.GOLD))
    elif name == "vehicle_shop":
        import vehicles
        g.append(embed(svg, vehicles.picture("car", 9, 0), c - 46 * k, c - 46 * k, 92 * k, 92 * k))
    elif name == "lane":
        for dx in (-22, 22):
            g.append(rect(c + dx * k - 14 * k, c - 40 * k, 28 * k, 80 * k, 8 * k, fill="#4A4E58", stroke=ink,
                          stroke_width=n(4 * k)))
            g.append(poly([(c + dx * k - 10 * k, c + 2 * k), (c + dx * k, c - 14 * k), (c + dx * k + 10 * k, c + 2 * k)],
                          fill=style.GOLD))
        g.append(circle(c + 30 * k, c + 30 * k, 16 * k, fill=style.GREEN, stroke=ink, stroke_width=n(4 * k)))
        g.append(path("M%s %s h%s M%s %s v%s" % (n(c + 22 * k), n(c + 30 * k), n(16 * k), n(c + 30 * k), n(c + 22 * k),
                                                n(16 * k)), stroke="#FFFFFF", stroke_width=n(5 * k), stroke_linecap="round"))
    elif name == "lot":
        g.append(rect(c - 34 * k, c - 34 * k, 68 * k, 68 * k, 12 * k, fill="#6A707A", stroke=ink, stroke_width=n(4 * k)))
        for dx in (-20, 20):
            g.append(line(c + dx * k, c - 24 * k, c + dx * k, c + 20 * k, stroke="#FFFFFF", stroke_width=n(6 * k),
                          stroke_linecap="round"))
        g.append(circle(c + 30 * k, c + 30 * k, 16 * k, fill=style.GREEN, stroke=ink, stroke_width=n(4 * k)))
        g.append(path("M%s %s h%s M%s %s v%s" % (n(c + 22 * k), n(c + 30 * k), n(16 * k), n(c + 30 * k), n(c + 22 * k),
                                                n(16 * k)), stroke="#FFFFFF", stroke_width=n(5 * k), stroke_linecap="round"))
    elif name == "lock":
        g.append(path("M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (n(c - 18 * k), n(c), n(c - 14 * k), n(18 * k), n(18 * k),
                                                              n(c + 18 * k), n(c - 14 * k), n(c)),
                      fill="none", stroke="#C8D0DC", stroke_width=n(10 * k)))
        g.append(rect(c - 30 * k, c - 4 * k, 60 * k, 44 * k, 8 * k, fill=style.GOLD, stroke=ink, stroke_width=n(5 * k)))
        g.append(circle(c, c + 14 * k, 6 * k, fill=ink))
    return g


def round_button(colour, size=160):
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c + 2, c + 6, c - 6, fill="#000000", fill_opacity="0.3"))
    svg.add(circle(c, c, c - 6, fill=style.body_fill(svg, colour), stroke=style.ink_of(colour), stroke_width="5"))
    svg.add(ellipse(c, c - c * 0.45, c * 0.6, c * 0.25, fill="#FFFFFF", fill_opacity="0.25"))
    return svg


def hud_icon(name, size=128):
    svg = Svg(size, size)
    svg.add(glyph(name, svg, size / 2.0, size / 128.0))
    return svg


def field_button(colour, glyph_name, w, h):
    """The big field buttons (shop, administrator): a plate with its pictogram."""
    svg = Svg(w, h)
    svg.add(style.rounded_panel(svg, w, h, colour, 40, sw=5))
    return svg


def close_button(size=130):
    svg = round_button(style.RED, size)
    c = size / 2.0
    for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
        svg.add(line(c + a[0] * 24, c + a[1] * 24, c + b[0] * 24, c + b[1] * 24, stroke="#FFFFFF", stroke_width="14",
                     stroke_linecap="round"))
    return svg


def arrow_right():
    svg = Svg(120, 90)
    svg.add(poly([(8, 30), (62, 30), (62, 8), (112, 45), (62, 82), (62, 60), (8, 60)],
                 fill=svg.linear([(0, "#7AF08A"), (1, "#2EA83E")]), stroke=style.ink_of(style.GREEN),
                 stroke_width="5", stroke_linejoin="round"))
    return svg


def row_bg(colour, w=1000, h=210):
    svg = Svg(w, h)
    svg.add(rect(4, 8, w - 8, h - 10, 30, fill="#000000", fill_opacity="0.3"))
    svg.add(rect(4, 4, w - 8, h - 12, 30, fill=svg.linear([(0, shade(colour, 0.12)), (1, shade(colour, -0.12))]),
                 stroke=shade(colour, -0.5), stroke_width="5"))
    svg.add(rect(14, 12, w - 28, (h - 12) * 0.3, 22, fill="#FFFFFF", fill_opacity="0.07"))
    return svg


def energy_state(state, size=128):
    """The states of an energy lock: locked, ready, charging, done, failed."""
    svg = Svg(size, size)
    c = size / 2.0
    col = ["#8A94A8", style.GOLD, "#4AC8FF", style.GREEN, style.RED][state]
    svg.add(circle(c, c, 52, fill=style.body_fill(svg, col), stroke=style.ink_of(col), stroke_width="5"))
    svg.add(poly([(c + 4, c - 38), (c - 20, c + 4), (c - 2, c + 4), (c - 8, c + 38), (c + 20, c - 6), (c + 2, c - 6)],
                 fill="#FFFFFF", stroke=style.INK, stroke_width="3", stroke_linejoin="round"))
    return svg


def energy_flag(frame, size=70):
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c, c, 30, fill="#4AC8FF", fill_opacity=n(0.5 + 0.2 * frame), stroke="#FFFFFF", stroke_width="3"))
    svg.add(poly([(c + 3, c - 22), (c - 12, c + 3), (c - 1, c + 3), (c - 5, c + 22), (c + 12, c - 4), (c + 1, c - 4)],
                 fill="#FFFFFF"))
    return svg


def hint_bubble(w=140, h=64):
    """The shop button's hint bubble: a cream speech bubble whose tail points
    down at the button; the engine draws its text or picture inside."""
    svg = Svg(w, h)
    body = h - 12
    svg.add(rect(4, 6, w - 8, body - 6, 18, fill="#000000", fill_opacity="0.25"))
    svg.add(poly([(w / 2.0 - 12, body - 4), (w / 2.0 + 12, body - 4), (w / 2.0, h - 2)], fill=style.CREAM,
                 stroke=style.INK, stroke_width="3", stroke_linejoin="round"))
    svg.add(rect(3, 3, w - 6, body - 6, 18, fill=svg.linear([(0, "#FFFFFF"), (1, style.CREAM)]), stroke=style.INK,
                 stroke_width="3"))
    svg.add(rect(w / 2.0 - 10, body - 6, 20, 4, 0, fill=style.CREAM))
    return svg


def gain_badge(kind, size=160):
    svg = Svg(size, size)
    c = size / 2.0
    col = {"lane": style.BLUE, "lot": style.GREEN, "cash": style.CASH}[kind]
    svg.add(circle(c + 3, c + 6, 70, fill="#000000", fill_opacity="0.3"))
    svg.add(circle(c, c, 70, fill=style.body_fill(svg, col), stroke=style.ink_of(col), stroke_width="6"))
    svg.add(circle(c, c, 58, fill="none", stroke="#FFFFFF", stroke_opacity="0.4", stroke_width="4"))
    if kind == "cash":
        svg.add(gem(svg, c, c - 4, 40))
    else:
        svg.add(glyph(kind, svg, c, 1.05))
    return svg


def button_glow(w=400, h=170):
    """A soft light behind an offer's button."""
    svg = Svg(w, h)
    svg.add(rect(6, 6, w - 12, h - 12, 60, fill="none", stroke="#FFF6C0", stroke_opacity="0.5", stroke_width="12"))
    svg.add(rect(16, 16, w - 32, h - 32, 50, fill=svg.radial([(0, "#FFFFFF", 0.7), (1, "#FFF6C0", 0.2)])))
    return svg


def hud_catalogue():
    out = {
        "Res/Common/button_glow": button_glow,
        "Res/Common/arrow_right": arrow_right,
        "Res/Common/btn_close": close_button,
        "Res/Common/button_coin_buy": lambda: button(style.GREEN),
        "Res/Common/green_cash": lambda: cash_icon(1),
        "Res/Common/icon_watch_ads": lambda: hud_icon("ads"),
        "Res/Main/button_round": lambda: round_button("#2A5A9A"),
        "Res/Main/button_shop": lambda: field_button(style.ORANGE, "shop", 220, 180),
        "Res/Main/button_admin": lambda: field_button(style.BLUE, "task", 180, 180),
        "Res/Main/icon_vehicle_shop": lambda: hud_icon("vehicle_shop"),
        "Res/VuvArIru/row_bg": lambda: row_bg("#2C4A78"),
        "Res/VuvArIru/research_bg": lambda: row_bg("#5A3A8A"),
        "Res/VuvArIru/lock": lambda: hud_icon("lock"),
        "Res/NewLevel/gain_lane": lambda: gain_badge("lane"),
        "Res/NewLevel/gain_lot": lambda: gain_badge("lot"),
        "Res/NewLevel/gain_cash": lambda: gain_badge("cash"),
    }
    for name in ("settings", "prestige", "cash", "ufo", "puzzle", "cheat", "task", "bigmap", "shop", "bag", "ads",
                 "activity"):
        out["Res/Main/icon_" + name] = (lambda nm=name: hud_icon(nm))
    for i in range(5):
        out["Res/VuvArIru/energy_state_%d" % i] = (lambda i=i: energy_state(i))
    for i in range(3):
        out["Res/Main/energy_flag_%d" % i] = (lambda i=i: energy_flag(i))
    out["Res/Main/hint_bubble"] = hint_bubble
    return out
