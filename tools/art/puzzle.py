"""The sliding-block puzzle's pictures: the board, its blocks, the hint hand,
the exit arrow, the screens' backgrounds, pack banners, level tiles, stars
and the round control buttons.

The board is drawn at 148.6 pixels per cell (the camera shows 6 cells and a
frame across the 1080-pixel width); blocks are one cell thick and 2 or 3
cells long. No picture carries a word: the engine draws every caption.
"""

import math

from svg import Svg, circle, ellipse, line, path, poly, rect, shade, n
import style
import ui

CELL = 148.6          # board pixels per cell
BOARD = 1040          # the board picture: 7 cells (6 and a half cell of frame each side)
FRAME = (BOARD - 6 * CELL) / 2.0
WOOD = "#8A5A36"
SLOT = "#2A3352"
NIGHT = "#1B2340"

BLOCK_COLOURS = {
    "h2": "#3FA9E8",
    "h3": "#2F6FD8",
    "v2": "#FFB23A",
    "v3": "#3DBE4A",
    "main": "#E8484A",
}
PACK_COLOURS = ["#3DBE4A", "#2F8CEB", "#9B4DE0", "#FF8A2A", "#E8484A"]


def block(kind):
    length = 3 if kind in ("h3", "v3") else 2
    horizontal = kind in ("h2", "h3", "main")
    w, h = (int(CELL * length), int(CELL)) if horizontal else (int(CELL), int(CELL * length))
    svg = Svg(w, h)
    colour = BLOCK_COLOURS[kind]
    inset = 9
    svg.add(rect(inset + 3, inset + 8, w - 2 * inset, h - 2 * inset, 26, fill="#000000", fill_opacity="0.3"))
    svg.add(rect(inset, inset, w - 2 * inset, h - 2 * inset - 4, 26,
                 fill=style.body_fill(svg, colour, horizontal=False), stroke=style.ink_of(colour), stroke_width="5"))
    svg.add(rect(inset + 14, inset + 8, w - 2 * inset - 28, (h - 2 * inset) * 0.28 if horizontal else 30, 14,
                 fill="#FFFFFF", fill_opacity="0.28"))
    # Grooves between the cells it covers.
    for i in range(1, length):
        if horizontal:
            x = i * CELL
            svg.add(line(x, inset + 22, x, h - inset - 26, stroke=shade(colour, -0.35), stroke_width="4",
                         stroke_linecap="round", stroke_opacity="0.6"))
        else:
            y = i * CELL
            svg.add(line(inset + 22, y, w - inset - 22, y, stroke=shade(colour, -0.35), stroke_width="4",
                         stroke_linecap="round", stroke_opacity="0.6"))
    if kind == "main":
        # An arrow towards the exit.
        cy = h / 2.0
        svg.add(poly([(w * 0.3, cy - 14), (w * 0.58, cy - 14), (w * 0.58, cy - 34), (w * 0.78, cy), (w * 0.58, cy + 34),
                      (w * 0.58, cy + 14), (w * 0.3, cy + 14)], fill="#FFFFFF", fill_opacity="0.85",
                     stroke=style.ink_of(colour), stroke_width="4", stroke_linejoin="round"))
    return svg


def board():
    svg = Svg(BOARD, BOARD)
    svg.add(rect(10, 22, BOARD - 20, BOARD - 26, 60, fill="#000000", fill_opacity="0.35"))
    svg.add(rect(6, 6, BOARD - 12, BOARD - 18, 60, fill=svg.linear([(0, shade(WOOD, 0.25)), (1, shade(WOOD, -0.3))]),
                 stroke=style.ink_of(WOOD), stroke_width="8"))
    svg.add(rect(FRAME - 10, FRAME - 10, 6 * CELL + 20, 6 * CELL + 20, 22, fill=shade(SLOT, -0.35)))
    for r in range(6):
        for c in range(6):
            x = FRAME + c * CELL
            y = FRAME + (5 - r) * CELL
            svg.add(rect(x + 5, y + 5, CELL - 10, CELL - 10, 16, fill=svg.linear([(0, shade(SLOT, -0.1)),
                                                                                 (1, shade(SLOT, 0.12))])))
    # The exit: a gap in the right frame at row 3.
    ey = FRAME + 2 * CELL
    svg.add(rect(BOARD - FRAME - 12, ey + 10, FRAME + 12, CELL - 20, 0, fill=shade(SLOT, -0.35)))
    svg.add(rect(BOARD - FRAME + 8, ey + 18, FRAME - 10, CELL - 36, 0, fill="#3DBE4A", fill_opacity="0.55"))
    return svg


def exit_arrow(size=90):
    svg = Svg(size, size)
    s = size / 90.0
    svg.add(poly([(10 * s, 30 * s), (46 * s, 30 * s), (46 * s, 12 * s), (82 * s, 45 * s), (46 * s, 78 * s),
                  (46 * s, 60 * s), (10 * s, 60 * s)], fill=svg.linear([(0, "#9AF5A6"), (1, "#2EA83E")]),
                 stroke=style.ink_of(style.GREEN), stroke_width="5", stroke_linejoin="round"))
    return svg


def hand(size=220):
    """A pointing hand whose fingertip is the picture's centre (it points at the cell)."""
    svg = Svg(size, size)
    c = size / 2.0 - 10
    skin = "#FFE2C4"
    ink = style.INK
    svg.add(ellipse(c + 40, c + 56, 34, 12, fill="#000000", fill_opacity="0.2"))
    # Finger up to the centre, then the fist below and to the right.
    svg.add(rect(c - 13, c - 6, 26, 64, 13, fill=skin, stroke=ink, stroke_width="5"))
    svg.add(rect(c - 16, c + 40, 70, 56, 22, fill=skin, stroke=ink, stroke_width="5"))
    for dx in (8, 26, 42):
        svg.add(line(c + dx, c + 46, c + dx, c + 64, stroke=shade(skin, -0.35), stroke_width="4", stroke_linecap="round"))
    svg.add(circle(c, c - 2, 9, fill="#FFFFFF", fill_opacity="0.7"))
    return svg


def backdrop(w, h, top, bottom, pattern=True):
    svg = Svg(w, h)
    svg.add(rect(0, 0, w, h, 0, fill=svg.linear([(0, top), (1, bottom)])))
    if pattern:
        # Faint blocks scattered over the background (fixed places).
        spots = [(80, 180, 2, True), (760, 120, 3, False), (420, 520, 2, False), (860, 760, 2, True), (60, 980, 3, True),
                 (640, 1240, 2, False), (180, 1500, 2, True), (880, 1560, 3, False), (420, 1800, 2, True)]
        for x, y, length, hor in spots:
            bw, bh = (length * 90, 90) if hor else (90, length * 90)
            svg.add(rect(x, y * h / 1920.0, bw, bh, 20, fill="#FFFFFF", fill_opacity="0.045"))
    return svg


def title_board(size=660):
    svg = Svg(size, size)
    k = size / float(BOARD)
    from svg import embed
    svg.add(embed(svg, board(), 0, 0, size, size))
    layout = [("main", 1, 3), ("v3", 3, 2), ("h2", 0, 5), ("v2", 5, 3), ("h3", 2, 0), ("v2", 0, 1), ("h2", 4, 1)]
    for kind, x, y in layout:
        b = block(kind)
        px = (FRAME + x * CELL) * k
        py = (FRAME + (6 - y) * CELL) * k - b.height * k
        svg.add(embed(svg, b, px, py, b.width * k, b.height * k))
    return svg


def button_plate(w=360, h=140):
    """A light plate the code tints to the button's colour."""
    svg = Svg(w, h)
    svg.add(style.rounded_panel(svg, w, h, "#EEF1F6", 40, sw=5, edge="#5A6275"))
    return svg


def band(w, h, alpha=0.55, rounded=True):
    svg = Svg(w, h)
    svg.add(rect(0, -40 if rounded else 0, w, h + (40 if rounded else 0), 40 if rounded else 0,
                 fill=svg.linear([(0, NIGHT, 0.95), (1, shade(NIGHT, 0.1), alpha)])))
    svg.add(rect(0, h - 6, w, 6, 0, fill="#FFFFFF", fill_opacity="0.12"))
    return svg


def pack_row(w=960, h=250):
    svg = Svg(w, h)
    svg.add(rect(6, 14, w - 12, h - 18, 40, fill="#000000", fill_opacity="0.3"))
    svg.add(rect(4, 4, w - 8, h - 16, 40, fill=svg.linear([(0, shade(style.PANEL, 0.18)), (1, shade(style.PANEL, -0.12))]),
                 stroke=style.PANEL_EDGE, stroke_width="6"))
    svg.add(rect(24, 18, w - 48, 60, 24, fill="#FFFFFF", fill_opacity="0.07"))
    return svg


def pack_banner(index, size=210):
    """A little board of the pack's colour; the pips tell the pack's rank."""
    svg = Svg(size, size)
    colour = PACK_COLOURS[index % len(PACK_COLOURS)]
    svg.add(rect(8, 12, size - 16, size - 16, 36, fill="#000000", fill_opacity="0.3"))
    svg.add(rect(6, 6, size - 12, size - 16, 36, fill=style.body_fill(svg, colour), stroke=style.ink_of(colour),
                 stroke_width="6"))
    g = (size - 52) / 4.0
    cells = [(0, 1, 2, True), (2, 0, 2, False), (0, 0, 1, True), (3, 0, 2, False), (1, 2, 2, True)]
    for x, y, length, hor in cells[: 2 + index % 4]:
        bw, bh = (length * g, g) if hor else (g, length * g)
        svg.add(rect(26 + x * g + 3, 22 + y * g * 0.85 + 3, bw - 6, bh * 0.85 - 6, 10, fill="#FFFFFF",
                     fill_opacity="0.85", stroke=style.ink_of(colour), stroke_width="3"))
    for i in range(index + 1):
        cx = size / 2.0 + (i - index / 2.0) * 30
        svg.add(style.star(cx, size - 34, 13, fill=style.GOLD, sw=3))
    return svg


def lock_badge(size=190):
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c + 3, c + 7, c - 8, fill="#000000", fill_opacity="0.3"))
    svg.add(circle(c, c, c - 8, fill=style.body_fill(svg, "#4A5878"), stroke=style.PANEL_EDGE, stroke_width="6"))
    svg.add(ui.glyph("lock", svg, c, 1.1)[0:])
    svg.add(style.star(c - 52, c + 46, 22, fill=style.GOLD, sw=4))
    return svg


def star_icon(on, size=128):
    svg = Svg(size, size)
    c = size / 2.0
    if on:
        svg.add(poly(style.star_points(c + 3, c + 6, size * 0.44, size * 0.44 * 0.45), fill="#000000",
                     fill_opacity="0.25"))
        svg.add(style.star(c, c, size * 0.44, fill=style.GOLD, sw=5))
        svg.add(style.star(c - 6, c - 8, size * 0.18, fill="#FFF3B0", sw=0))
    else:
        svg.add(style.star(c, c, size * 0.44, fill="#3A4560", sw=5))
    return svg


def tile(current=False, w=300, h=262):
    svg = Svg(w, h)
    if current:
        svg.add(rect(5, 5, w - 10, h - 10, 34, fill="none", stroke=style.GOLD, stroke_width="10"))
        svg.add(rect(16, 16, w - 32, h - 32, 26, fill="none", stroke="#FFF3B0", stroke_width="3", stroke_opacity="0.8"))
        return svg
    svg.add(rect(6, 12, w - 12, h - 16, 34, fill="#000000", fill_opacity="0.28"))
    svg.add(rect(4, 4, w - 8, h - 14, 34, fill=svg.linear([(0, "#3A5080"), (1, "#26365A")]), stroke=style.PANEL_EDGE,
                 stroke_width="5"))
    return svg


def thumb_board(size=170):
    svg = Svg(size, size)
    svg.add(rect(2, 2, size - 4, size - 4, 16, fill=shade(WOOD, -0.1), stroke=style.ink_of(WOOD), stroke_width="4"))
    cell = 26.0
    off = (size - 6 * cell) / 2.0
    svg.add(rect(off, off, 6 * cell, 6 * cell, 4, fill=shade(SLOT, -0.2)))
    for r in range(6):
        for c in range(6):
            svg.add(rect(off + c * cell + 1.5, off + r * cell + 1.5, cell - 3, cell - 3, 4, fill=SLOT))
    svg.add(rect(size - off, off + 2 * cell + 3, off, cell - 6, 0, fill="#3DBE4A", fill_opacity="0.6"))
    return svg


def done_icon(size=64):
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c, c, c - 4, fill=style.GREEN, stroke=style.ink_of(style.GREEN), stroke_width="4"))
    svg.add(path("M%s %s l%s %s l%s %s" % (n(c - 14), n(c), n(10), n(10), n(18), n(-20)), fill="none", stroke="#FFFFFF",
                 stroke_width="7", stroke_linecap="round", stroke_linejoin="round"))
    return svg


def count_badge(size=80):
    svg = Svg(size, size)
    c = size / 2.0
    svg.add(circle(c, c, c - 4, fill=style.RED, stroke="#FFFFFF", stroke_width="5"))
    return svg


def control(name, colour="#2A5A9A", size=160):
    """A round control with a white pictogram."""
    svg = ui.round_button(colour, size)
    c = size / 2.0
    w = "#FFFFFF"
    sw = "12"
    if name in ("back", "prev"):
        svg.add(path("M%s %s L%s %s L%s %s" % (n(c + 14), n(c - 30), n(c - 18), n(c), n(c + 14), n(c + 30)), fill="none",
                     stroke=w, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round"))
    elif name == "next":
        svg.add(path("M%s %s L%s %s L%s %s" % (n(c - 14), n(c - 30), n(c + 18), n(c), n(c - 14), n(c + 30)), fill="none",
                     stroke=w, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round"))
    elif name == "pause":
        for dx in (-16, 16):
            svg.add(rect(c + dx - 8, c - 28, 16, 56, 6, fill=w))
    elif name == "replay":
        svg.add(path("M%s %s A%s %s 0 1 1 %s %s" % (n(c - 30), n(c + 4), n(30), n(30), n(c - 6), n(c + 30)), fill="none",
                     stroke=w, stroke_width=sw, stroke_linecap="round"))
        svg.add(poly([(c - 46, c + 2), (c - 14, c + 2), (c - 30, c + 26)], fill=w))
    elif name == "undo":
        svg.add(path("M%s %s H%s A%s %s 0 0 1 %s %s H%s" % (n(c - 24), n(c - 8), n(c + 8), n(20), n(20), n(c + 8), n(c + 32),
                                                          n(c - 12)), fill="none", stroke=w, stroke_width=sw,
                     stroke_linecap="round", stroke_linejoin="round"))
        svg.add(poly([(c - 40, c - 8), (c - 18, c - 28), (c - 18, c + 12)], fill=w))
    elif name == "hint":
        svg.add(circle(c, c - 10, 26, fill=style.GOLD, stroke=style.INK, stroke_width="4"))
        svg.add(rect(c - 13, c + 14, 26, 20, 6, fill="#C8D0DC", stroke=style.INK, stroke_width="4"))
        svg.add(line(c - 8, c + 40, c + 8, c + 40, stroke=w, stroke_width="6", stroke_linecap="round"))
        svg.add(ellipse(c - 9, c - 20, 8, 10, fill="#FFFFFF", fill_opacity="0.6"))
    elif name == "levels":
        for i in range(3):
            for j in range(3):
                svg.add(rect(c - 33 + i * 24, c - 33 + j * 24, 18, 18, 4, fill=w))
    elif name in ("music_on", "music_off"):
        svg.add(path("M%s %s V%s L%s %s V%s" % (n(c - 14), n(c + 22), n(c - 26), n(c + 24), n(c - 34), n(c + 14)), fill="none",
                     stroke=w, stroke_width="9", stroke_linejoin="round"))
        svg.add(ellipse(c - 22, c + 24, 13, 10, fill=w))
        svg.add(ellipse(c + 16, c + 16, 13, 10, fill=w))
    elif name in ("sound_on", "sound_off"):
        svg.add(poly([(c - 36, c - 12), (c - 18, c - 12), (c + 4, c - 32), (c + 4, c + 32), (c - 18, c + 12), (c - 36, c + 12)],
                     fill=w, stroke_linejoin="round"))
        if name == "sound_on":
            for r in (16, 30):
                svg.add(path("M%s %s A%s %s 0 0 1 %s %s" % (n(c + 10 + r * 0.3), n(c - r), n(r), n(r), n(c + 10 + r * 0.3),
                                                          n(c + r)), fill="none", stroke=w, stroke_width="7",
                             stroke_linecap="round"))
    if name.endswith("_off"):
        svg.add(line(c - 40, c - 40, c + 40, c + 40, stroke=style.RED, stroke_width="12", stroke_linecap="round"))
    return svg


def catalogue():
    out = {
        "Res/Puzzle/board": board,
        "Res/Puzzle/board_bg": lambda: backdrop(540, 960, "#26325A", "#121830"),
        "Res/Puzzle/bg": lambda: backdrop(1080, 1920, "#2C3C6C", "#141A34"),
        "Res/Puzzle/exit_arrow": exit_arrow,
        "Res/Puzzle/hand": hand,
        "Res/Puzzle/title_board": title_board,
        "Res/Puzzle/button": button_plate,
        "Res/Puzzle/panel": lambda: ui.panel(960, 1200),
        "Res/Puzzle/top_bar": lambda: band(1080, 220),
        "Res/Puzzle/hud_top": lambda: band(1080, 400, 0.35),
        "Res/Puzzle/pack_row": pack_row,
        "Res/Puzzle/lock_badge": lock_badge,
        "Res/Puzzle/lock": lambda: ui.hud_icon("lock"),
        "Res/Puzzle/star_on": lambda: star_icon(True),
        "Res/Puzzle/star_off": lambda: star_icon(False),
        "Res/Puzzle/tile": tile,
        "Res/Puzzle/tile_current": lambda: tile(True),
        "Res/Puzzle/thumb_board": thumb_board,
        "Res/Puzzle/icon_done": done_icon,
        "Res/Puzzle/badge": count_badge,
    }
    for kind in BLOCK_COLOURS:
        out["Res/Puzzle/block_" + kind] = (lambda k=kind: block(k))
    for i in range(len(PACK_COLOURS)):
        out["Res/Puzzle/pack_%d" % i] = (lambda i=i: pack_banner(i))
    colours = {"hint": "#E0A020", "replay": style.GREEN, "undo": style.BLUE}
    for name in ("back", "prev", "next", "pause", "replay", "undo", "hint", "levels", "music_on", "music_off",
                 "sound_on", "sound_off"):
        out["Res/Puzzle/icon_" + name] = (lambda nm=name: control(nm, colours.get(nm, "#2A5A9A")))
    return out
