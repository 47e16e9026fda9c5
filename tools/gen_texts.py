#!/usr/bin/env python3
"""Build the four language files from the text sources.

Every tools/texts/*.json holds {"<id>": {"en": ..., "ja": ..., "ko": ..., "zh_cn": ...,
"use": "maintainer note"}}.  The sources are merged into assets/info/en.json, ja.json,
ko.json and zh_cn.json: one JSON object per language mapping the id to its text, ids
ascending with 99999 (the language's own name) last.

The script refuses to write anything when a source is broken: an id that is not a
positive integer, an id defined twice (in one file or across files), a text missing for
a language, unknown members, placeholders "{N}" that differ between the languages of
one id, or colour tags that do not pair up.

Usage: tools/gen_texts.py           write the language files
       tools/gen_texts.py --check   only verify that the written files are up to date
"""

import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCE_DIR = ROOT / "tools" / "texts"
OUTPUT_DIR = ROOT / "assets" / "info"

LANGUAGES = ("en", "ja", "ko", "zh_cn")
NOTE_KEYS = ("use",)
LANGUAGE_NAME_ID = 99999

PLACEHOLDER = re.compile(r"\{(\d+)\}")
COLOR_OPEN = re.compile(r"<Color=#[0-9A-Fa-f]{6}>")
COLOR_CLOSE = "</Color>"


class SourceError(Exception):
    pass


def _reject_duplicates(pairs):
    obj = {}
    for key, value in pairs:
        if key in obj:
            raise SourceError(f"member \"{key}\" appears twice")
        obj[key] = value
    return obj


def _load_source(path):
    try:
        with path.open(encoding="utf-8") as f:
            return json.load(f, object_pairs_hook=_reject_duplicates)
    except SourceError as e:
        raise SourceError(f"{path.name}: {e}") from None
    except (OSError, ValueError) as e:
        raise SourceError(f"{path.name}: cannot read: {e}") from None


def _check_entry(name, key, entry, errors):
    if not isinstance(entry, dict):
        errors.append(f"{name}: id {key}: entry is not an object")
        return None
    for member in entry:
        if member not in LANGUAGES and member not in NOTE_KEYS:
            errors.append(f"{name}: id {key}: unknown member \"{member}\"")
    texts = {}
    for lang in LANGUAGES:
        text = entry.get(lang)
        if not isinstance(text, str) or text == "":
            errors.append(f"{name}: id {key}: missing text for \"{lang}\"")
            continue
        opened = len(COLOR_OPEN.findall(text))
        closed = text.count(COLOR_CLOSE)
        if opened != closed:
            errors.append(f"{name}: id {key}: \"{lang}\" has {opened} colour tags opened "
                          f"and {closed} closed")
        texts[lang] = text
    if len(texts) == len(LANGUAGES):
        marks = {lang: sorted(set(PLACEHOLDER.findall(t))) for lang, t in texts.items()}
        if any(m != marks["en"] for m in marks.values()):
            shown = ", ".join(f"{lang} {{{','.join(m)}}}" for lang, m in marks.items())
            errors.append(f"{name}: id {key}: placeholders differ between languages: {shown}")
    return texts


def collect(source_dir=SOURCE_DIR):
    """Return {id: {lang: text}} merged from every source, or raise SourceError."""
    sources = sorted(source_dir.glob("*.json"))
    if not sources:
        raise SourceError(f"no text sources in {source_dir}")
    errors = []
    merged = {}
    origin = {}
    for path in sources:
        try:
            doc = _load_source(path)
        except SourceError as e:
            errors.append(str(e))
            continue
        if not isinstance(doc, dict):
            errors.append(f"{path.name}: top level is not an object")
            continue
        for key, entry in doc.items():
            if not re.fullmatch(r"[1-9][0-9]*", key):
                errors.append(f"{path.name}: id \"{key}\" is not a positive integer")
                continue
            text_id = int(key)
            if text_id in origin:
                errors.append(f"id {key} defined in both {origin[text_id]} and {path.name}")
                continue
            origin[text_id] = path.name
            texts = _check_entry(path.name, key, entry, errors)
            if texts is not None:
                merged[text_id] = texts
    if LANGUAGE_NAME_ID not in origin:
        errors.append(f"id {LANGUAGE_NAME_ID} (language name) is defined nowhere")
    if errors:
        raise SourceError("\n".join(errors))
    return merged, [p.name for p in sources]


def render(merged, lang):
    ids = sorted(i for i in merged if i != LANGUAGE_NAME_ID)
    ids.append(LANGUAGE_NAME_ID)
    table = {str(i): merged[i][lang] for i in ids}
    return json.dumps(table, ensure_ascii=False, indent=1) + "\n"


def main(argv):
    check_only = "--check" in argv[1:]
    try:
        merged, sources = collect()
    except SourceError as e:
        print("gen_texts: refusing to write the language files:", file=sys.stderr)
        print(e, file=sys.stderr)
        return 1

    outputs = {OUTPUT_DIR / f"{lang}.json": render(merged, lang) for lang in LANGUAGES}
    if check_only:
        stale = [p.name for p, text in outputs.items()
                 if not p.exists() or p.read_text(encoding="utf-8") != text]
        if stale:
            print("gen_texts: out of date: " + ", ".join(stale), file=sys.stderr)
            return 1
        print(f"gen_texts: {len(merged)} ids up to date")
        return 0

    OUTPUT_DIR.mkdir(parents=True, exist_ok=True)
    for path, text in outputs.items():
        tmp = path.with_suffix(".json.tmp")
        tmp.write_text(text, encoding="utf-8")
        tmp.replace(path)
    print(f"gen_texts: {len(merged)} ids from {', '.join(sources)} -> "
          f"{', '.join(p.name for p in outputs)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
