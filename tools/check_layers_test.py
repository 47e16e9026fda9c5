#!/usr/bin/env python3
"""The layer check fails on a planted upward include or link, naming the file
and the line, and passes on the same trees without them.

    tools/check_layers_test.py [ROOT]

Runs tools/check_layers.py over temporary trees: a small fixture, and a copy
of the project's own layer folders with one include planted in a core header.
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_layers.py")
failures = []


def run(root):
    p = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def expect(name, cond, output):
    if not cond:
        failures.append(f"{name}\n{output}")


def fixture(tmp):
    write(tmp, "engine/include/engine/Event.h", "#pragma once\n")
    write(tmp, "core/Def.h", '#pragma once\n#include "engine/Event.h"\n')
    write(tmp, "world/Map.cpp", '#include "core/Def.h"\n#include "world/Map.h"\n')
    write(tmp, "field/Lot.cpp", '#include "world/Map.h"\n#include <vector>\n')
    write(tmp, "app/game/Wiring.cpp", '#include "field/Lot.h"\n#include "devtools/Cheat.h"\n')
    write(tmp, "tests/LAYERS", "model core\n")
    write(tmp, "tests/model/ModelTest.cpp", '#include "core/Def.h"\n#include "harness/Harness.h"\n')
    write(tmp, "tests/world/MapTest.cpp", '#include "world/Map.h"\n')
    write(tmp, "CMakeLists.txt", "foreach(sub core world)\n  target_link_libraries(${sub} PUBLIC engine)\nendforeach()\n"
                                 "target_link_libraries(field PUBLIC engine core\n  world)\n")


with tempfile.TemporaryDirectory() as tmp:
    fixture(tmp)
    code, out = run(tmp)
    expect("a tree that keeps the order passes", code == 0, out)

with tempfile.TemporaryDirectory() as tmp:
    fixture(tmp)
    write(tmp, "world/Map.cpp", '#include "core/Def.h"\n\n#include "field/Lot.h"\n')
    code, out = run(tmp)
    expect("an upward include fails with its file and line",
           code == 1 and "world/Map.cpp:3:" in out and "field/Lot.h" in out, out)

with tempfile.TemporaryDirectory() as tmp:
    fixture(tmp)
    write(tmp, "core/Def.h", '#pragma once\n#include <devtools/Cheat.h>\n')
    code, out = run(tmp)
    expect("an upward include in angle brackets fails", code == 1 and "core/Def.h:2:" in out, out)

with tempfile.TemporaryDirectory() as tmp:
    fixture(tmp)
    write(tmp, "tests/model/ModelTest.cpp", '#include "core/Def.h"\n#include "game/GameScenes.h"\n')
    code, out = run(tmp)
    expect("a test including above its folder's layer fails",
           code == 1 and "tests/model/ModelTest.cpp:2:" in out, out)

with tempfile.TemporaryDirectory() as tmp:
    fixture(tmp)
    write(tmp, "field/CMakeLists.txt", "# the field\n\ntarget_link_libraries(field PRIVATE\n  core monetization)\n")
    code, out = run(tmp)
    expect("an upward link fails with its file and line",
           code == 1 and "field/CMakeLists.txt:3:" in out and "monetization" in out, out)

# The project itself, copied with one include planted in a core header.
root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, ".."))
with tempfile.TemporaryDirectory() as tmp:
    for folder in ["engine", "core", "world", "field", "progression", "monetization", "tutorial", "puzzle",
                   "devtools", "app", "tests"]:
        src = os.path.join(root, folder)
        if os.path.isdir(src):
            shutil.copytree(src, os.path.join(tmp, folder),
                            ignore=shutil.ignore_patterns("*.png", "*.json", "corpus"))
    shutil.copy(os.path.join(root, "CMakeLists.txt"), tmp)
    code, out = run(tmp)
    expect("the project's own layers pass", code == 0, out)
    with open(os.path.join(tmp, "core", "Def.h"), encoding="utf-8") as f:
        lines = f.read().split("\n")
    lines.insert(1, '#include "world/MapManager.h"')
    with open(os.path.join(tmp, "core", "Def.h"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    code, out = run(tmp)
    expect("a planted upward include in the project fails", code == 1 and "core/Def.h:2:" in out, out)

for f in failures:
    print("FAILED:", f)
print(f"{6 + 1 - len(failures)} of 7 cases passed" if failures else "layer check: all 7 cases passed")
sys.exit(1 if failures else 0)
