"""A small SVG writer: pictures are built as lists of element strings.

Every number is written with at most two decimals so the output is stable
from run to run and readable in a diff.
"""

import colorsys


def n(v):
    """A number as SVG text: two decimals at most, no trailing zeros."""
    s = "%.2f" % float(v)
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = n(v)
        out.append('%s="%s"' % (k, v))
    return (" " + " ".join(out)) if out else ""


def el(tag, children=None, **kw):
    if children:
        return "<%s%s>%s</%s>" % (tag, attrs(kw), "".join(children), tag)
    return "<%s%s/>" % (tag, attrs(kw))


def rect(x, y, w, h, rx=0, **kw):
    return el("rect", x=n(x), y=n(y), width=n(w), height=n(h), rx=n(rx) if rx else None, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=n(cx), cy=n(cy), r=n(r), **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=n(cx), cy=n(cy), rx=n(rx), ry=n(ry), **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=n(x1), y1=n(y1), x2=n(x2), y2=n(y2), **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def poly(points, closed=True, **kw):
    pts = " ".join("%s,%s" % (n(x), n(y)) for x, y in points)
    return el("polygon" if closed else "polyline", points=pts, **kw)


def group(children, **kw):
    return el("g", children, **kw)


def translate(x, y, children, rotate=0, scale=1):
    t = "translate(%s %s)" % (n(x), n(y))
    if rotate:
        t += " rotate(%s)" % n(rotate)
    if scale != 1:
        t += " scale(%s)" % n(scale)
    return group(children, transform=t)


class Svg:
    """One picture: a size, gradient definitions and a body."""

    def __init__(self, width, height):
        self.width = int(width)
        self.height = int(height)
        self.defs = []
        self.body = []
        self._ids = 0

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)
        return self

    def _id(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        """A linear gradient (stops: [(offset, colour[, opacity])]); returns url(#id)."""
        gid = self._id("g")
        self.defs.append(el("linearGradient", [_stop(s) for s in stops], id=gid,
                            x1=n(x1), y1=n(y1), x2=n(x2), y2=n(y2),
                            gradientUnits=units))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self._id("r")
        self.defs.append(el("radialGradient", [_stop(s) for s in stops], id=gid,
                            cx=n(cx), cy=n(cy), r=n(r),
                            fx=n(fx) if fx is not None else None,
                            fy=n(fy) if fy is not None else None))
        return "url(#%s)" % gid

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">' % (self.width, self.height, self.width, self.height))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + defs + "\n".join(self.body) + "</svg>\n"


def _stop(s):
    off, col = s[0], s[1]
    op = s[2] if len(s) > 2 else None
    return el("stop", offset=n(off), stop_color=col,
              stop_opacity=n(op) if op is not None else None)


# ---- colours -----------------------------------------------------------------

def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def rgb_to_hex(r, g, b):
    f = lambda v: max(0, min(255, int(round(v * 255))))
    return "#%02X%02X%02X" % (f(r), f(g), f(b))


def hsl(h, s, l):
    """Hue in degrees, saturation and lightness 0..1."""
    r, g, b = colorsys.hls_to_rgb((h % 360) / 360.0, l, s)
    return rgb_to_hex(r, g, b)


def shade(c, k):
    """k > 0 lightens towards white, k < 0 darkens towards black (0..1)."""
    r, g, b = hex_to_rgb(c)
    if k >= 0:
        return rgb_to_hex(r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k)
    k = -k
    return rgb_to_hex(r * (1 - k), g * (1 - k), b * (1 - k))


def mix(a, b, t):
    ra, ga, ba = hex_to_rgb(a)
    rb, gb, bb = hex_to_rgb(b)
    return rgb_to_hex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def embed(host, child, x, y, w=None, h=None):
    """Places another picture inside host at (x, y), scaled to w x h; its
    gradient names get a prefix so they cannot clash with the host's."""
    host._ids += 1
    pre = "e%d_" % host._ids
    inner = child.text().split(">", 1)[1].rsplit("</svg>", 1)[0]
    inner = inner.replace('id="', 'id="' + pre).replace("url(#", "url(#" + pre)
    w = child.width if w is None else w
    h = child.height if h is None else h
    return '<svg x="%s" y="%s" width="%s" height="%s" viewBox="0 0 %d %d">%s</svg>' % (
        n(x), n(y), n(w), n(h), child.width, child.height, inner)
