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
    col = QUALITY.get(quality, QUALITY[1])
    svg = ui.row_bg(mix(col, "#2C3E63", 0.55))
    svg.add(rect(4, 4, 24, 194, 12, fill=col))
    return svg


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


LEAF_KIND = ["coin", "arrow", "speed", "time", "lock", "lane", "box", "gear", "star", "coin"]


def talent_leaf(link, leaf):
    col = ui.BRANCH.get(link, ui.BRANCH[1])
    svg = Svg(128, 128)
    import math
    pts = [(64 + 58 * math.cos(math.radians(a)), 64 + 58 * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    svg.add(poly(pts, fill=style.body_fill(svg, col), stroke=style.ink_of(col), stroke_width="5", stroke_linejoin="round"))
    svg.add(pictogram(svg, LEAF_KIND[(leaf - 1) % len(LEAF_KIND)], 64, 0.8))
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
    for link in (1, 2, 3):
        for leaf in range(1, 11):
            out["Res/TalentLeaf/LeafIcon/%d_%d" % (link, leaf)] = (lambda a=link, b=leaf: talent_leaf(a, b))
    return out
