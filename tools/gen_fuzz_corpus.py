#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/).

Seeds are small real documents plus hostile shapes: deep nesting, huge and
non-finite numbers, wrong kinds, broken UTF-8. Run it again after changing it;
the fuzzers' own findings go to a working corpus folder, not here.
"""
import json
import os
import shutil

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "fuzz", "corpus")
CONFIG = os.path.join(ROOT, "assets", "Config")

TABLES = [
    "config_automobile.json", "config_admin.json", "config_planet.json", "config_track.json",
    "config_talent.json", "config_adventure.json", "config_item.json", "config_research.json",
    "config_ads.json", "config_shopping.json", "config_task.json", "config_system.json",
    "config_pay.json", "config_freeUpgrade.json", "config_ufo.json", "config_guide.json",
    "config_triggerTips.json", "config_shopAll.json", "config_adsPoint.json", "config_viewOpen.json",
    "config_stats.json",
]

HOSTILE = [
    b"[" * 300 + b"]" * 300,
    b'{"a":' + b"[" * 5000 + b"]" * 5000 + b"}",
    b'{"cash":1e308,"lv":2147483647,"n":-9223372036854775809,"x":18446744073709551616}',
    b'{"cash":"NaN","lv":1.5,"id":"12","list":{},"map":[],"t":true,"z":null}',
    b'{"\xff\xfe":"\xc3\x28","\\ud800":"\\udfff"}',
    b'{"a":1,"a":2}',
    b"",
    b"\xef\xbb\xbf{}",
]


def write(target, name, data):
    folder = os.path.join(OUT, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def compact(path, limit):
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    if isinstance(doc, dict) and len(json.dumps(doc)) > limit:
        doc = dict(list(doc.items())[:3])
    return json.dumps(doc, separators=(",", ":"), ensure_ascii=False).encode("utf-8")


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    default = compact(os.path.join(CONFIG, "config_default.json"), 1 << 20)

    # Save: a first byte with its lowest bit set makes the target encrypt the rest.
    write("load_fuzz", "default", b"\x01" + default)
    for i, h in enumerate(HOSTILE):
        write("load_fuzz", "hostile%d" % i, b"\x01" + h)
    write("load_fuzz", "user-hostile", b"\x01" + b'{"user":{"cash":1e308,"planets":[{"id":1,"gold":"NaN",'
          b'"track":[{"id":11,"lv":2147483647,"rebuild":-5}]}],"science":{"leaf":{"1":[{"id":101,"lv":2000000000}]}}}}')
    write("load_fuzz", "cipher-noise", b"\x00not base64 at all")

    # Legacy plain-text save.
    write("legacy_fuzz", "default", default)
    for i, h in enumerate(HOSTILE):
        write("legacy_fuzz", "hostile%d" % i, h)

    # Tables: the first byte picks the file.
    for i, name in enumerate(TABLES):
        write("config_fuzz", name, bytes([i]) + compact(os.path.join(CONFIG, name), 4000))
    for i, h in enumerate(HOSTILE):
        write("config_fuzz", "hostile%d" % i, bytes([i * 3]) + h)

    # Language files and formatting.
    write("text_fuzz", "texts", '{"1":"{0} coins","2":"{{x}} {1,-5} {0:N0}","99999":"English","3":"\u65e5\u672c"}')
    write("text_fuzz", "broken-format", '{"1":"{","2":"}","3":"{99}","4":"{0,999999999}","5":"{-1}"}')
    for i, h in enumerate(HOSTILE):
        write("text_fuzz", "hostile%d" % i, h)

    # Input scripts.
    write("input_fuzz", "all-events", "0.5 tap 540 960\n1.0 down 100 200\n1.1 move 150 250\n1.2 up 150 250\n"
          "2.0 drag 100 200 900 1500 0.5\n3.0 key back\n4.0 pause\n5.0 resume\n6.0 quit\n# comment\n")
    write("input_fuzz", "long-drag", "1.0 drag 1 2 3 4 1e6\n")
    write("input_fuzz", "huge-time", "1e300 tap 1 1\n3.7e7 drag 1 1 2 2 1\n")
    write("input_fuzz", "unknown", "1 " + "x" * 500 + "\n")

    # Preferences.
    write("prefs_fuzz", "prefs", '{"set_music":1,"set_sound":0,"set_language":"ja","dev_panel":1}')
    for i, h in enumerate(HOSTILE):
        write("prefs_fuzz", "hostile%d" % i, h)


if __name__ == "__main__":
    main()
