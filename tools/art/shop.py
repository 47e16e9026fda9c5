"""Pictures of the cash shop: the list's row plates and title banners, the
packs' artwork (background, frame, headline picture, popup title bar and
badges), the pack popup's reward rows, the confirm box's halo and the
talent-point branch icons. Packs are read from "config_shopAll.json", so a
new pack gets its pictures on the next build.
"""

import math

from svg import Svg, el, embed, circle, group, line, path, poly, rect, shade, n
import style
import ui

# Accent colours of the packs, in catalogue order.
PACK_COLOURS = ["#E8484A", "#2F8CEB", "#9B4DE0", "#F0A820", "#20C090", "#FF8A2A"]
# Packs whose big row carries a badge (a sun-burst with a star).
BADGES = {10101: "#FF6A3A", 10104: style.GOLD}


def packs(shop_all):
    """(pack id, colour, the item ids it names) of every pack, in catalogue order."""
    out = []
    groups = sorted(shop_all.values(), key=lambda g: g.get("sequence", 0))
    for g in groups:
        for item in g.get("content", []):
            if item.get("type") == 0:
                ids = [r["itemID"] for r in item.get("reward", [])]
                out.append((item["id"], PACK_COLOURS[len(out) % len(PACK_COLOURS)], ids))
    return out


def sparkle(x, y, r, opacity=0.8):
    pts = []
    for k in range(8):
        rr = r if k % 2 == 0 else r * 0.28
        a = math.radians(k * 45 - 90)
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    return poly(pts, fill="#FFFFFF", fill_opacity=n(opacity))


def pack_bg(colour, w=1000, h=380):
    """A pack's plate: its colour from light to deep, rays from the right, sparkles."""
    svg = Svg(w, h)
    svg.add(rect(4, 10, w - 8, h - 12, 36, fill="#000000", fill_opacity="0.3"))
    svg.add(rect(4, 4, w - 8, h - 12, 36, fill=svg.linear([(0, shade(colour, 0.25)), (1, shade(colour, -0.35))], 0, 0, 1, 1)))
    cx, cy = w * 0.78, h * 0.42
    # The rays stay inside the plate.
    svg.defs.append(el("clipPath", [rect(4, 4, w - 8, h - 12, 36)], id="plate"))
    rays = [poly([(cx, cy), (cx + math.cos(math.radians(k * 30)) * w, cy + math.sin(math.radians(k * 30)) * w),
                  (cx + math.cos(math.radians(k * 30 + 12)) * w, cy + math.sin(math.radians(k * 30 + 12)) * w)],
                 fill="#FFFFFF", fill_opacity="0.07") for k in range(12)]
    svg.add(group(rays, clip_path="url(#plate)"))
    svg.add(circle(cx, cy, h * 0.36, fill=svg.radial([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)])))
    svg.add(rect(20, 16, w - 40, (h - 12) * 0.28, 26, fill="#FFFFFF", fill_opacity="0.10"))
    for x, y, r in ((0.12, 0.8, 14), (0.55, 0.18, 10), (0.93, 0.78, 16), (0.66, 0.86, 9)):
        svg.add(sparkle(w * x, h * y, r))
    return svg


def pack_border(colour, w=1000, h=380):
    svg = Svg(w, h)
    edge = style.GOLD if colour == "#F0A820" else shade(colour, 0.45)
    svg.add(rect(7, 7, w - 14, h - 20, 33, fill="none", stroke=style.ink_of(colour), stroke_width="8"))
    svg.add(rect(16, 16, w - 32, h - 38, 26, fill="none", stroke=edge, stroke_opacity="0.8", stroke_width="4"))
    return svg


def pack_person(colour, icon_row, size=300):
    """The pack's headline picture: its signature item, large, in a glow."""
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c, c, c - 4, fill=svg.radial([(0, shade(colour, 0.7), 0.95), (0.6, shade(colour, 0.3), 0.5),
                                                 (1, colour, 0)])))
    for k in range(8):
        a = math.radians(k * 45 + 22)
        svg.add(line(c + math.cos(a) * c * 0.55, c + math.sin(a) * c * 0.55, c + math.cos(a) * c * 0.9,
                     c + math.sin(a) * c * 0.9, stroke="#FFFFFF", stroke_opacity="0.5", stroke_width="8",
                     stroke_linecap="round"))
    if icon_row is not None:
        svg.add(embed(svg, ui.item_icon(icon_row), c - 100, c - 100, 200, 200))
    return svg


def pack_title_bar(colour, w=1080, h=220):
    svg = Svg(w, h)
    svg.add(rect(0, 0, w, h, 0, fill=svg.linear([(0, shade(colour, 0.15)), (1, shade(colour, -0.4))])))
    for k in range(9):
        x = k * 140 - 40
        svg.add(poly([(x, h), (x + 70, h), (x + 150, 0), (x + 80, 0)], fill="#FFFFFF", fill_opacity="0.06"))
    svg.add(rect(0, h - 12, w, 12, 0, fill=style.ink_of(colour)))
    svg.add(rect(0, 0, w, 6, 0, fill="#FFFFFF", fill_opacity="0.25"))
    return svg


def badge(colour, size=150):
    svg = Svg(size, size)
    c = size / 2.0
    pts = style.star_points(c, c + 3, c - 4, c - 20, count=14)
    svg.add(poly([(x + 3, y + 4) for x, y in pts], fill="#000000", fill_opacity="0.3"))
    svg.add(poly(pts, fill=style.body_fill(svg, colour), stroke=style.ink_of(colour), stroke_width="5",
                 stroke_linejoin="round"))
    svg.add(style.star(c, c + 2, c * 0.42, fill="#FFFFFF", stroke=style.ink_of(colour), sw=4))
    return svg


def title_banner(w=1000, h=110):
    """The title row of a catalogue group."""
    svg = Svg(w, h)
    svg.add(rect(4, 8, w - 8, h - 10, 26, fill="#000000", fill_opacity="0.3"))
    svg.add(rect(4, 4, w - 8, h - 12, 26, fill=svg.linear([(0, shade(style.PANEL, 0.2)), (1, shade(style.PANEL, -0.2))]),
                 stroke=style.PANEL_EDGE, stroke_width="5"))
    for x in (60, w - 60):
        svg.add(style.star(x, h / 2.0 - 2, 18, fill=style.GOLD, sw=3))
    svg.add(line(100, h / 2.0 - 2, 250, h / 2.0 - 2, stroke=style.GOLD, stroke_opacity="0.6", stroke_width="4",
                 stroke_linecap="round"))
    svg.add(line(w - 250, h / 2.0 - 2, w - 100, h / 2.0 - 2, stroke=style.GOLD, stroke_opacity="0.6", stroke_width="4",
                 stroke_linecap="round"))
    return svg


def cell(colour, w=320, h=440, accent=None):
    """A plate of the grid: a row's background with a lit top and a soft floor."""
    svg = Svg(w, h)
    svg.add(rect(4, 10, w - 8, h - 12, 28, fill="#000000", fill_opacity="0.3"))
    svg.add(rect(4, 4, w - 8, h - 12, 28, fill=svg.linear([(0, shade(colour, 0.18)), (1, shade(colour, -0.2))]),
                 stroke=shade(colour, -0.5), stroke_width="5"))
    svg.add(circle(w / 2.0, h * 0.3, w * 0.34, fill=svg.radial([(0, accent or "#FFFFFF", 0.28), (1, accent or "#FFFFFF", 0)])))
    svg.add(rect(14, 12, w - 28, (h - 12) * 0.18, 20, fill="#FFFFFF", fill_opacity="0.08"))
    return svg


def price_plate(w=270, h=96):
    svg = Svg(w, h)
    svg.add(rect(3, 6, w - 6, h - 8, 30, fill="#000000", fill_opacity="0.25"))
    svg.add(rect(3, 3, w - 6, h - 10, 30, fill=svg.linear([(0, "#24344F"), (1, "#131D30")]), stroke="#0A111E",
                 stroke_width="4"))
    return svg


def ribbon(colour=style.RED, w=700, h=90):
    """A title ribbon with folded ends."""
    svg = Svg(w, h)
    dark = shade(colour, -0.4)
    svg.add(poly([(0, 18), (60, 18), (60, h - 4), (0, h - 4), (22, (h + 14) / 2.0)], fill=dark))
    svg.add(poly([(w, 18), (w - 60, 18), (w - 60, h - 4), (w, h - 4), (w - 22, (h + 14) / 2.0)], fill=dark))
    svg.add(rect(30, 4, w - 60, h - 20, 8, fill=svg.linear([(0, shade(colour, 0.2)), (1, shade(colour, -0.15))]),
                 stroke=style.ink_of(colour), stroke_width="4"))
    svg.add(rect(40, 10, w - 80, (h - 20) * 0.3, 6, fill="#FFFFFF", fill_opacity="0.2"))
    return svg


def sub_item(colour, w, h):
    svg = Svg(w, h)
    svg.add(rect(3, 6, w - 6, h - 8, 24, fill="#000000", fill_opacity="0.25"))
    svg.add(rect(3, 3, w - 6, h - 10, 24, fill=svg.linear([(0, shade(colour, 0.12)), (1, shade(colour, -0.12))], 0, 0, 1, 0),
                 stroke=shade(colour, -0.45), stroke_width="4"))
    return svg


def sub_item_headline(w=900, h=240):
    svg = sub_item("#3A5A8A", w, h)
    svg.add(circle(140, h / 2.0, 110, fill=svg.radial([(0, "#FFF6C0", 0.6), (1, "#FFF6C0", 0)])))
    for x, y, r in ((260, 50, 12), (60, 200, 9), (840, 60, 10)):
        svg.add(sparkle(x, y, r, 0.6))
    return svg


def top_bar(w=1080, h=220):
    svg = Svg(w, h)
    svg.add(rect(0, 0, w, h, 0, fill=svg.linear([(0, "#22355A"), (1, "#111B2E")])))
    svg.add(rect(0, h - 10, w, 10, 0, fill=style.GOLD, fill_opacity="0.7"))
    svg.add(rect(0, 0, w, 4, 0, fill="#FFFFFF", fill_opacity="0.15"))
    return svg


def halo(size=230):
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c, c, c - 2, fill=svg.radial([(0, "#FFF6C0", 0.55), (0.7, "#FFC12E", 0.18), (1, "#FFC12E", 0)])))
    for k in range(12):
        a = math.radians(k * 30)
        svg.add(line(c + math.cos(a) * c * 0.62, c + math.sin(a) * c * 0.62, c + math.cos(a) * c * 0.95,
                     c + math.sin(a) * c * 0.95, stroke="#FFF6C0", stroke_opacity="0.4", stroke_width="6",
                     stroke_linecap="round"))
    return svg


def catalogue(shop_all, items):
    out = {
        "Res/Shop/shop_title_bg": title_banner,
        "Res/Shop/shop_cell_bg": lambda: cell("#2C4A78"),
        "Res/Shop/shop_cell_skill_bg": lambda: cell("#3A3A7A", 320, 520, accent="#B06AFF"),
        "Res/Shop/shop_cell_cash_bg": lambda: cell("#1F5A5A", accent=style.CASH),
        "Res/Shop/shop_price_plate": price_plate,
        "Res/Shop/shop_ribbon": ribbon,
        "Res/Shop/sub_item_bg": sub_item_headline,
        "Res/Shop/sub_item_0": lambda: sub_item("#34496F", 900, 140),
        "Res/Shop/sub_item_1": lambda: sub_item("#2C3E63", 900, 140),
        "Res/Shop/shop_top_bg": top_bar,
        "Res/Shop/shop_icon_halo": halo,
    }
    # The shop's talent-point rows show the same flask as every other place
    # talent points appear (counters, rewards, the science tree).
    for branch in (1, 2, 3):
        out["Res/Common/skill%d" % (branch - 1)] = (lambda b=branch: ui.flask(ui.BRANCH.get(b, ui.BRANCH[1])))
    for pid, colour, ids in packs(shop_all):
        # The headline picture: the first reward that is not cash.
        sig = next((items[str(i)] for i in ids if str(i) in items and items[str(i)]["itemType"] != 1), None)
        out["Res/Shop/shop_bg_%d" % pid] = (lambda c=colour: pack_bg(c))
        out["Res/Shop/shop_bg_border_%d" % pid] = (lambda c=colour: pack_border(c))
        out["Res/Shop/shop_bg_person_%d" % pid] = (lambda c=colour, r=sig: pack_person(c, r))
        out["Res/Shop/shop_title_%d" % pid] = (lambda c=colour: pack_title_bar(c))
    for pid, colour in BADGES.items():
        out["Res/Shop/shop_badge_%d" % pid] = (lambda c=colour: badge(c))
    return out
