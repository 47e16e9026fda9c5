#!/usr/bin/env python3
"""The temporary folder the test suite runs in (CTest sets TMPDIR to it).

    test_tmp.py fresh DIR   empties DIR (what an interrupted run left) and makes it
    test_tmp.py check DIR   fails, naming each, when anything is left in DIR

CTest runs `fresh` before the first test and `check` after the last one
(fixture LooplineTmp), whatever order and parallelism the tests run in, so a
test that leaves a file or a folder behind makes the suite fail.
"""
import os
import shutil
import sys


def main(argv):
    if len(argv) != 3 or argv[1] not in ("fresh", "check"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    mode, folder = argv[1], argv[2]
    if mode == "fresh":
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder, exist_ok=True)
        return 0
    if not os.path.isdir(folder):
        print(f"{folder}: the tests' temporary folder is gone", file=sys.stderr)
        return 1
    left = []
    for root, dirs, files in os.walk(folder):
        for name in sorted(dirs) + sorted(files):
            path = os.path.join(root, name)
            left.append(os.path.relpath(path, folder) + ("/" if os.path.isdir(path) else ""))
        dirs[:] = []  # a folder left counts once, with what it holds unlisted
    if left:
        print(f"the tests left {len(left)} entries in their temporary folder {folder}:", file=sys.stderr)
        for entry in left:
            print("  " + entry, file=sys.stderr)
        print("every test writes into a folder of its own and removes it", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
