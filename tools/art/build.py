#!/usr/bin/env python3
"""Writes every picture of the game as SVG and renders it to PNG.

    python3 tools/art/build.py                 # renders into assets/Res/
    python3 tools/art/build.py --out DIR       # renders into DIR (the check uses this)
    python3 tools/art/build.py --svg DIR       # also keeps the SVG sources in DIR
    python3 tools/art/build.py --only PREFIX   # only paths starting with PREFIX
    python3 tools/art/build.py --sheet FILE.png PREFIX [PREFIX...]   # a contact sheet for review
    python3 tools/art/build.py --list          # the paths, one a line

Pictures come from catalogue(): a map from the image path the game asks for
("Res/Box/box0") to a function that returns an svg.Svg. The PNG lands at
<out>/<path without "Res/">.png. Files in the output folder that no picture
writes are removed, so the folder always equals the catalogue; <out>/picture_sizes.txt
lists every picture's width and height.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.dirname(os.path.dirname(HERE))

import catalogue as cat  # noqa: E402


# Beside the pictures: each picture's path below the output folder (without
# ".png"), its width and its height, one a line, sorted. The game reads its
# pictures' sizes from it in one go at start instead of opening every PNG.
SIZES = "picture_sizes.txt"


def png_size(path):
    with open(path, "rb") as f:
        b = f.read(24)
    if len(b) < 24 or b[:8] != b"\x89PNG\r\n\x1a\n" or b[12:16] != b"IHDR":
        return None
    return int.from_bytes(b[16:20], "big"), int.from_bytes(b[20:24], "big")


def write_sizes(out):
    """Lists every PNG under out (what is there, so an --only run keeps the others' lines)."""
    rows = []
    for dirpath, _, files in os.walk(out):
        for f in files:
            if not f.endswith(".png"):
                continue
            p = os.path.join(dirpath, f)
            size = png_size(p)
            if size:
                rel = os.path.relpath(p, out)[: -len(".png")].replace(os.sep, "/")
                rows.append("%s %d %d\n" % (rel, size[0], size[1]))
    with open(os.path.join(out, SIZES), "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(sorted(rows)))


def render(svg_file, png_file):
    os.makedirs(os.path.dirname(png_file), exist_ok=True)
    subprocess.run(["rsvg-convert", "--format=png", "-o", png_file, svg_file], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "Res"))
    ap.add_argument("--svg")
    ap.add_argument("--only", default="")
    ap.add_argument("--sheet", nargs="+", metavar="FILE PREFIX", help="FILE.png and one or more path prefixes")
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    a = ap.parse_args()

    pictures = cat.catalogue(ROOT)
    if a.list:
        for k in sorted(pictures):
            print(k)
        return 0
    if a.sheet:
        if len(a.sheet) < 2:
            ap.error("--sheet takes FILE.png and at least one PREFIX")
        return sheet(pictures, a.sheet[0], a.sheet[1:])
    if shutil.which("rsvg-convert") is None:
        print("rsvg-convert is missing (Debian package librsvg2-bin; tools/setup.sh installs it)",
              file=sys.stderr)
        return 1
    keys = sorted(k for k in pictures if k.startswith(a.only))
    svg_dir = a.svg or tempfile.mkdtemp(prefix="loopline-art-")
    jobs = []
    for k in keys:
        rel = k[len("Res/"):]
        svg_file = os.path.join(svg_dir, rel + ".svg")
        os.makedirs(os.path.dirname(svg_file), exist_ok=True)
        with open(svg_file, "w", encoding="utf-8") as f:
            f.write(pictures[k]().text())
        jobs.append((svg_file, os.path.join(a.out, rel + ".png")))
    with ThreadPoolExecutor(max_workers=a.jobs) as ex:
        list(ex.map(lambda j: render(*j), jobs))
    if not a.only:
        wanted = {os.path.normpath(p) for _, p in jobs} | {os.path.normpath(os.path.join(a.out, SIZES))}
        for dirpath, _, files in os.walk(a.out):
            for f in files:
                p = os.path.normpath(os.path.join(dirpath, f))
                if p not in wanted:
                    os.remove(p)
    write_sizes(a.out)
    if not a.svg:
        shutil.rmtree(svg_dir, ignore_errors=True)
    print("%d pictures rendered into %s" % (len(jobs), a.out))
    return 0


def sheet(pictures, out_file, prefixes, cell=160, cols=10):
    """Every picture whose path starts with one of the prefixes, side by side on a grey card."""
    if isinstance(prefixes, str):
        prefixes = [prefixes]
    keys = sorted(k for k in pictures if any(k.startswith(p) for p in prefixes))
    rows = (len(keys) + cols - 1) // cols
    parts = []
    for i, k in enumerate(keys):
        s = pictures[k]()
        inner = s.text().split(">", 1)[1].rsplit("</svg>", 1)[0]
        inner = inner.replace('id="', 'id="p%d_' % i).replace("url(#", "url(#p%d_" % i)
        parts.append('<svg x="%d" y="%d" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>' % (
            (i % cols) * cell, (i // cols) * cell, cell, cell, s.width, s.height, inner))
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" height="100%%" '
            'fill="#6E8A6A"/>%s</svg>' % (cols * cell, rows * cell, "".join(parts)))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(text)
    render(f.name, out_file)
    os.remove(f.name)
    print("%d pictures on %s" % (len(keys), out_file))
    return 0


if __name__ == "__main__":
    sys.exit(main())
