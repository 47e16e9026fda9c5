#!/usr/bin/env python3
"""Checks the one-way layers of the game (docs/architecture.md).

    tools/check_layers.py [ROOT]

The layers, bottom to top:

    engine <- core <- world <- field <- progression <- monetization
           <- tutorial <- puzzle <- devtools <- app

Fails, naming the file and the line, when
  - a source of a layer's folder #includes a header of a layer above it,
  - a test folder (tests/<name>, its layer from tests/LAYERS or its name)
    #includes a header of a layer above its own,
  - a target_link_libraries() of a layer's library names a library above it.

app/ (and bench/, fuzz/, tools/) may include everything. Headers of app/ are
included as "game/...". Exit status 0 when the order is kept, 1 otherwise.
"""
import os
import re
import sys

ORDER = ["engine", "core", "world", "field", "progression", "monetization", "tutorial", "puzzle", "devtools", "app"]
RANK = {name: i for i, name in enumerate(ORDER)}
# Include prefixes and the layer they belong to.
PREFIX_LAYER = dict({name: name for name in ORDER}, game="app")
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".inl")
SKIP_DIRS = {".git", "assets", "node_modules", "__pycache__"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([A-Za-z0-9_]+)/([^">]+)[">]')
LINK = re.compile(r"\btarget_link_libraries\s*\(", re.IGNORECASE)


def is_build_dir(name):
    return name.startswith("build") or name.startswith("cmake-build")


def source_files(folder):
    for dirpath, dirnames, filenames in os.walk(folder):
        dirnames[:] = sorted(d for d in dirnames if d not in SKIP_DIRS and not is_build_dir(d))
        for f in sorted(filenames):
            if f.endswith(SOURCE_EXT):
                yield os.path.join(dirpath, f)


def test_layers(root):
    layers = {}
    path = os.path.join(root, "tests", "LAYERS")
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                parts = line.split("#", 1)[0].split()
                if len(parts) >= 2:
                    layers[parts[0]] = parts[1]
    return layers


def check_includes(root, path, layer, errors):
    rel = os.path.relpath(path, root)
    own = RANK[layer]
    with open(path, encoding="utf-8", errors="replace") as f:
        for n, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = PREFIX_LAYER.get(m.group(1))
            if target is not None and RANK[target] > own:
                errors.append(f"{rel}:{n}: {layer} includes \"{m.group(1)}/{m.group(2)}\" of {target}, "
                              f"which is above it (call up through a seam or an engine event)")


def link_calls(text):
    """(line, tokens) of every target_link_libraries(...) in a CMake text."""
    for m in LINK.finditer(text):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            if text[i] == "(":
                depth += 1
            elif text[i] == ")":
                depth -= 1
            i += 1
        body = text[m.end():i - 1]
        body = re.sub(r"#[^\n]*", " ", body)
        line = text.count("\n", 0, m.start()) + 1
        yield line, body.split()


def check_links(root, path, errors):
    rel = os.path.relpath(path, root)
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    for line, tokens in link_calls(text):
        if not tokens or tokens[0] not in RANK:
            continue
        target = tokens[0]
        for dep in tokens[1:]:
            if dep in RANK and dep != "app" and RANK[dep] >= RANK[target]:
                errors.append(f"{rel}:{line}: library {target} links {dep}, which is not below it")


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    errors = []
    files = 0
    for layer in ORDER:
        if layer == "app":
            continue  # the top: it wires every layer
        folder = os.path.join(root, layer)
        if os.path.isdir(folder):
            for path in source_files(folder):
                files += 1
                check_includes(root, path, layer, errors)
    tests = os.path.join(root, "tests")
    layers = test_layers(root)
    if os.path.isdir(tests):
        for name in sorted(os.listdir(tests)):
            folder = os.path.join(tests, name)
            if not os.path.isdir(folder) or name in ("harness", "fixtures"):
                continue
            layer = layers.get(name, name)
            if layer not in RANK:
                errors.append(f"tests/{name}: no layer (name it in tests/LAYERS)")
                continue
            for path in source_files(folder):
                files += 1
                check_includes(root, path, layer, errors)
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = sorted(d for d in dirnames if d not in SKIP_DIRS and not is_build_dir(d))
        for f in sorted(filenames):
            if f == "CMakeLists.txt" or f.endswith(".cmake"):
                files += 1
                check_links(root, os.path.join(dirpath, f), errors)
    for e in errors:
        print(e)
    if errors:
        print(f"layer order broken: {len(errors)} finding(s); order is " + " <- ".join(ORDER), file=sys.stderr)
        return 1
    print(f"layer order kept ({files} files): " + " <- ".join(ORDER))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
