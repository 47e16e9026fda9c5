"""Pictures of the features around the field: big-map tiles, income-boost
planet titles, adventure rows, administrators and science-tree leaves.
"""

from svg import Svg, embed, circle, ellipse, line, path, poly, rect, shade, mix, n
import style
import scene
import ui

QUALITY = {1: "#8A94A8", 2: "#3DBE4A", 3: "#2F8CEB", 4: "#9B4DE0", 5: "#FF8A2A"}
ADMIN_TYPE = {1: ("coin", style.GOLD), 2: ("speed", "#4AC8FF"), 3: ("time", "#FF6AA0"), 4: ("star", "#9B4DE0")}


def big_map_block(track_id):
    """A tile of the big map: the track's scene in a rounded frame."""
    svg = Svg(320, 420)
    svg.add(rect(6, 10, 308, 404, 30, fill="#000000", fill_opacity="0.3"))
    svg.add(embed(svg, scene.background(track_id), 14, 10, 292, 392))
    loop = scene.runway(scene_family(track_id))
    svg.add(embed(svg, loop, 40, 60, 240, 333))
    svg.add(rect(8, 4, 304, 404, 30, fill="none", stroke=style.PANEL_EDGE, stroke_width="10"))
    svg.add(rect(16, 12, 288, 388, 24, fill="none", stroke="#FFFFFF", stroke_opacity="0.5", stroke_width="3"))
    return svg


def scene_family(track_id):
    return ["car", "boat", "plane"][(track_id % 10 - 1) % 3]


def track_manage_title(planet):
    pal = style.PLANETS.get(planet, style.PLANETS[1])
    svg = Svg(1000, 160)
    svg.add(rect(4, 8, 992, 148, 40, fill="#000000", fill_opacity="0.3"))
    svg.add(rect(4, 4, 992, 148, 40, fill=svg.linear([(0, shade(pal["ground"], 0.1)), (1, shade(pal["ground2"], -0.25))], 0, 0, 1, 0),
                 stroke=shade(pal["ground2"], -0.5), stroke_width="6"))
    svg.add(embed(svg, ui.planet_avatar(planet), 20, 12, 136, 136))
    return svg


def adventure_bg(quality):
    """A card of the adventure list (drawn with the other adventure pictures)."""
    import bonus
    return bonus.adventure_card(quality)


def admin_skill_icon(t, size=128):
    kind, col = ADMIN_TYPE[t]
    svg = Svg(size, size)
    svg.add(circle(64, 64, 54, fill=style.body_fill(svg, col), stroke=style.ink_of(col), stroke_width="5"))
    svg.add(pictogram(svg, kind))
    return svg


def pictogram(svg, kind, c=64.0, k=1.0):
    ink = style.INK
    if kind == "coin":
        return [embed(svg, ui.coin(style.GOLD), c - 40 * k, c - 40 * k, 80 * k, 80 * k)]
    if kind == "speed":
        return [poly([(c + 6 * k, c - 40 * k), (c - 24 * k, c + 6 * k), (c - 2 * k, c + 6 * k), (c - 10 * k, c + 40 * k),
                      (c + 24 * k, c - 8 * k), (c + 2 * k, c - 8 * k)], fill="#FFFFFF", stroke=ink,
                     stroke_width=n(3 * k), stroke_linejoin="round")]
    if kind == "time":
        return ui.clock_ring(svg, c, c, 34 * k, 0.7)
    if kind == "lock":
        return ui.glyph("lock", svg, c, k)
    if kind == "gear":
        return ui.glyph("settings", svg, c, k * 0.9)
    if kind == "lane":
        return ui.glyph("lane", svg, c, k * 0.8)
    if kind == "box":
        return [embed(svg, scene.box(1), c - 40 * k, c - 40 * k, 80 * k, 80 * k)]
    if kind == "arrow":
        return ui.arrows_up(svg, c, c + 14 * k, 2, s=k * 1.2)
    return [style.star(c, c, 36 * k, fill="#FFFFFF", sw=3 * k)]


def admin_skill_btn(t):
    kind, col = ADMIN_TYPE[t]
    svg = ui.button(col, 290, 130, 36)
    svg.add(pictogram(svg, kind, 56, 0.7))
    return svg


def admin_face(svg, cx, cy, r, t, quality):
    kind, col = ADMIN_TYPE[t]
    ink = style.INK
    skin = ["#FFD8B0", "#E8B890", "#C89070", "#F0C8A0"][t - 1]
    out = [circle(cx, cy, r, fill=svg.radial([(0, shade(QUALITY.get(quality, QUALITY[1]), 0.4)),
                                              (1, QUALITY.get(quality, QUALITY[1]))]),
                  stroke=ink, stroke_width=n(r * 0.06)),
           path("M%s %s Q%s %s %s %sZ" % (n(cx - r * 0.75), n(cy + r * 0.95), n(cx), n(cy + r * 0.1), n(cx + r * 0.75),
                                          n(cy + r * 0.95)), fill=col, stroke=ink, stroke_width=n(r * 0.05)),
           circle(cx, cy - r * 0.1, r * 0.42, fill=skin, stroke=ink, stroke_width=n(r * 0.05)),
           path("M%s %s Q%s %s %s %sZ" % (n(cx - r * 0.46), n(cy - r * 0.22), n(cx), n(cy - r * 0.95), n(cx + r * 0.46),
                                          n(cy - r * 0.22)), fill=shade(col, -0.2), stroke=ink, stroke_width=n(r * 0.05))]
    for dx in (-0.15, 0.15):
        out.append(circle(cx + dx * r, cy - r * 0.06, r * 0.05, fill=ink))
    out.append(path("M%s %s Q%s %s %s %s" % (n(cx - r * 0.14), n(cy + r * 0.12), n(cx), n(cy + r * 0.22), n(cx + r * 0.14),
                                             n(cy + r * 0.12)), fill="none", stroke=ink, stroke_width=n(r * 0.05),
                    stroke_linecap="round"))
    for q in range(quality):
        out.append(style.star(cx - (quality - 1) * r * 0.16 + q * r * 0.32, cy + r * 0.82, r * 0.14, fill=style.GOLD,
                              sw=r * 0.025))
    return out


def admin_avatar(t, quality, small):
    size = 128 if small else 256
    svg = Svg(size, size)
    svg.add(admin_face(svg, size / 2.0, size / 2.0, size * 0.46, t, quality))
    return svg


def mainscene_avatar(t, colour, casting):
    svg = Svg(180, 180)
    if casting:
        svg.add(circle(90, 90, 88, fill=svg.radial([(0, "#FFF6C0", 0.9), (1, style.GOLD, 0)])))
    svg.add(admin_face(svg, 90, 90, 70, t, colour))
    return svg


def admin_bg(colour):
    svg = Svg(180, 180)
    col = QUALITY.get(colour, QUALITY[1])
    svg.add(circle(90, 94, 84, fill="#000000", fill_opacity="0.3"))
    svg.add(circle(90, 90, 84, fill=style.body_fill(svg, col), stroke=style.ink_of(col), stroke_width="6"))
    return svg


# The pictogram of a leaf follows the effect it feeds (the "function" of its row).
LEAF_KIND_BY_FUNCTION = {1: "coin", 2: "speed", 3: "lock", 4: "arrow", 5: "time", 6: "star", 7: "box", 8: "gear",
                         9: "star", 10: "coin", 11: "time", 12: "speed", 13: "lane"}
LEAF_KIND = ["coin", "arrow", "speed", "time", "lock", "lane", "box", "gear", "star", "coin"]


def talent_leaf(link, leaf, function=None):
    col = ui.BRANCH.get(link, ui.BRANCH[1])
    svg = Svg(128, 128)
    import math
    pts = [(64 + 58 * math.cos(math.radians(a)), 64 + 58 * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    svg.add(poly(pts, fill=style.body_fill(svg, col), stroke=style.ink_of(col), stroke_width="5", stroke_linejoin="round"))
    kind = LEAF_KIND_BY_FUNCTION.get(function) if function else None
    svg.add(pictogram(svg, kind or LEAF_KIND[(leaf - 1) % len(LEAF_KIND)], 64, 0.8))
    return svg


def leaf_outline(size, colour, width):
    """A glowing hexagonal ring drawn round a leaf (the leaf shows through)."""
    import math
    svg = Svg(size, size)
    c = size / 2.0
    r = size / 2.0 - width
    pts = [(c + r * math.cos(math.radians(a)), c + r * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    svg.add(poly(pts, fill="none", stroke=colour, stroke_opacity="0.35", stroke_width=n(width * 2),
                 stroke_linejoin="round"))
    svg.add(poly(pts, fill="none", stroke=colour, stroke_width=n(width * 0.8), stroke_linejoin="round"))
    return svg


def tree_bg():
    """The science tree's backdrop: a night sky with faint rings."""
    import random
    svg = Svg(1080, 1920)
    svg.add(rect(0, 0, 1080, 1920, fill=svg.linear([(0, "#1B2A4E"), (0.6, "#101A30"), (1, "#0A1122")])))
    for r, op in ((900, 0.05), (650, 0.06), (400, 0.07)):
        svg.add(circle(540, 1500, r, fill="none", stroke="#FFFFFF", stroke_opacity=n(op), stroke_width="6"))
    rnd = random.Random(7)
    for _ in range(70):
        svg.add(circle(rnd.uniform(0, 1080), rnd.uniform(0, 1920), rnd.uniform(1.5, 4), fill="#FFFFFF",
                       fill_opacity=n(rnd.uniform(0.2, 0.6))))
    return svg


def plus_button(size=80):
    svg = ui.round_button(style.GREEN, size)
    c = size / 2.0
    for a, b in (((-1, 0), (1, 0)), ((0, -1), (0, 1))):
        svg.add(line(c + a[0] * 18, c + a[1] * 18, c + b[0] * 18, c + b[1] * 18, stroke="#FFFFFF", stroke_width="9",
                     stroke_linecap="round"))
    return svg


def admin_row_bg():
    return ui.row_bg(style.PANEL, 1000, 250)


def admin_slot_empty():
    """The appointed administrator's place while nobody holds it: a dashed frame."""
    svg = Svg(1000, 250)
    svg.add(rect(8, 8, 984, 234, 30, fill="#FFFFFF", fill_opacity="0.04", stroke="#FFFFFF", stroke_opacity="0.45",
                 stroke_width="5", stroke_dasharray="26 18"))
    svg.add(circle(110, 125, 80, fill="none", stroke="#FFFFFF", stroke_opacity="0.35", stroke_width="5",
                   stroke_dasharray="18 14"))
    svg.add(circle(110, 105, 26, fill="#FFFFFF", fill_opacity="0.2"))
    svg.add(path("M64 178 Q110 128 156 178Z", fill="#FFFFFF", fill_opacity="0.2"))
    return svg


def new_flag(size=80):
    """The mark of a newly hired administrator: a red burst with a white star."""
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(poly(style.star_points(c, c, c - 3, c * 0.7, 10), fill=svg.radial([(0, "#FF7A6A"), (1, style.RED)]),
                 stroke=style.ink_of(style.RED), stroke_width="3", stroke_linejoin="round"))
    svg.add(style.star(c, c, c * 0.42, fill="#FFFFFF", sw=2.5))
    return svg


def casting_glow(size=92):
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c, c, c - 2, fill=svg.radial([(0, style.GOLD, 0), (0.7, style.GOLD, 0.15), (0.85, "#FFF6C0", 0.9),
                                                (1, style.GOLD, 0)])))
    return svg


def sell_button():
    return ui.button(style.RED, 300, 140)


def open_admin_button(locked):
    """The HUD administrator button's plate (greyed with a lock below the unlock level)."""
    colour = style.GREY if locked else "#8E44AD"
    svg = Svg(300, 168)
    svg.add(style.rounded_panel(svg, 300, 168, colour, 40, sw=5))
    if locked:
        svg.add(pictogram(svg, "lock", 262, 0.42))
    return svg


def buff_icon(kind, size=128):
    """The boost line's icons: coins, speed and the vehicle discount."""
    svg = Svg(size, size)
    c = size / 2.0
    col = {"coin": style.GOLD, "speed": "#4AC8FF", "off": style.RED}[kind]
    svg.add(circle(c + 2, c + 5, c - 8, fill="#000000", fill_opacity="0.3"))
    svg.add(circle(c, c, c - 8, fill=style.body_fill(svg, shade(col, -0.15)), stroke=style.ink_of(col), stroke_width="5"))
    if kind == "coin":
        svg.add(embed(svg, ui.coin(style.GOLD), c - 34, c - 36, 68, 68))
        svg.add(ui.arrows_up(svg, c + 34, c + 30, 1, s=0.7))
    elif kind == "speed":
        svg.add(pictogram(svg, "speed", c, 0.85))
    else:
        svg.add(rect(c - 30, c - 20, 60, 40, 10, fill="#FFFFFF", stroke=style.INK, stroke_width="4"))
        svg.add(line(c - 16, c + 12, c + 16, c - 12, stroke=style.RED, stroke_width="6", stroke_linecap="round"))
        svg.add(circle(c - 12, c - 7, 5, fill=style.RED))
        svg.add(circle(c + 12, c + 7, 5, fill=style.RED))
    return svg


def item_row_bg():
    return ui.row_bg(style.PANEL, 1000, 180)


def forever_mark(size=120):
    """A running boost without end: an infinity loop."""
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c, c, c - 4, fill=style.body_fill(svg, style.ORANGE), stroke=style.ink_of(style.ORANGE),
                   stroke_width="5"))
    svg.add(path("M%s %s C%s %s %s %s %s %s S%s %s %s %s C%s %s %s %s %s %s S%s %s %s %s" % (
        n(c), n(c), n(c - 12), n(c - 22), n(c - 40), n(c - 18), n(c - 40), n(c),
        n(c - 12), n(c + 22), n(c), n(c), n(c + 12), n(c - 22), n(c + 40), n(c - 18), n(c + 40), n(c),
        n(c + 12), n(c + 22), n(c), n(c)), fill="none", stroke="#FFFFFF", stroke_width="10", stroke_linecap="round"))
    return svg


def catalogue(track_ids, planet_ids):
    out = {}
    for t in track_ids:
        out["Res/BigMap/BigMapBlock/BigMapBlock_%d" % t] = (lambda t=t: big_map_block(t))
    for p in planet_ids:
        out["Res/TrackManage/TrackManage_%d" % p] = (lambda p=p: track_manage_title(p))
    for q in range(1, 6):
        out["Res/Adventure/AdventureCounterBg%d" % q] = (lambda q=q: adventure_bg(q))
    for t in ADMIN_TYPE:
        out["Res/Administrator/SkillIcon/admin_skill_icon_%d" % t] = (lambda t=t: admin_skill_icon(t))
        out["Res/Administrator/SkillIcon/admin_skill_btn_%d" % t] = (lambda t=t: admin_skill_btn(t))
        for q in range(1, 4):
            out["Res/Administrator/avatars/admin_avatar_%d_lv%d" % (t, q)] = (lambda t=t, q=q: admin_avatar(t, q, False))
            out["Res/Administrator/avatars/admin_avatar_%d_lv%d_small" % (t, q)] = (
                lambda t=t, q=q: admin_avatar(t, q, True))
            for cast in (False, True):
                out["Res/Administrator/admin_button/mainscene_avatar_%d_color%d_%s" % (
                    t, q, "casting" if cast else "normal")] = (lambda t=t, q=q, c=cast: mainscene_avatar(t, q, c))
    for c in range(1, 4):
        out["Res/Administrator/admin_button/bg_color%d" % c] = (lambda c=c: admin_bg(c))
    functions = talent_functions()
    for link in (1, 2, 3):
        for leaf in range(1, 11):
            out["Res/TalentLeaf/LeafIcon/%d_%d" % (link, leaf)] = (
                lambda a=link, b=leaf: talent_leaf(a, b, functions.get(a * 100 + b)))
    out["Res/TalentLeaf/outline_can_unlock"] = lambda: leaf_outline(194, "#7CF5A0", 8)
    out["Res/TalentLeaf/outline_selected"] = lambda: leaf_outline(206, "#FFFFFF", 7)
    out["Res/TalentLeaf/tree_bg"] = tree_bg
    out["Res/TalentLeaf/button_plus"] = plus_button
    out["Res/Administrator/row_bg"] = admin_row_bg
    out["Res/Administrator/slot_empty"] = admin_slot_empty
    out["Res/Administrator/new_flag"] = new_flag
    out["Res/Administrator/casting_glow"] = casting_glow
    out["Res/Administrator/button_sell"] = sell_button
    out["Res/BottomButtons/open_admin_button"] = lambda: open_admin_button(False)
    out["Res/BottomButtons/open_admin_button3"] = lambda: open_admin_button(True)
    for kind in ("coin", "speed", "off"):
        out["Res/Buff/buff_%s" % kind] = (lambda k=kind: buff_icon(k))
    out["Res/ItemBag/row_bg"] = item_row_bg
    out["Res/ItemBag/forever"] = forever_mark
    return out


def talent_functions():
    """Leaf id -> the effect type of its row, from the talent table."""
    import json
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    try:
        with open(os.path.join(here, "..", "..", "assets", "Config", "config_talent.json"), encoding="utf-8") as f:
            rows = json.load(f)
    except OSError:
        return {}
    return {int(r["id"]): int(r.get("function", 0)) for r in rows.values()}
