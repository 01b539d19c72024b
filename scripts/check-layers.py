#!/usr/bin/env python3
"""Checks that every quoted include points to the including file's own layer or a lower one.

The layers and their order come from BALLSORT_LAYERS in the top-level CMakeLists.txt, lowest
first. A file belongs to the longest layer folder its path starts with, so nested folders such as
foundation/engine/ or engine/sdl/ are layers of their own. tests/, bench/ and fuzz/ mirror the
layers: tests/game/manager/X.cpp is a test of the layer game, and may include that layer, the
layers below it, the tests of those layers and the few surroundings named in TEST_SURROUNDINGS.

Fails, naming the file, the line and both layers, when an include points to a higher layer; and
when a folder holds sources but belongs to no layer, or a listed layer has no folder.

Usage: scripts/check-layers.py [REPOSITORY]   (default: the repository this script is in)
"""
import os
import re
import subprocess
import sys

SOURCE_SUFFIXES = (".cpp", ".cc", ".c", ".h", ".hpp", ".inc")
MIRRORS = ("tests", "bench", "fuzz")

# Benchmark and fuzz areas are named after what they measure; those whose name is not a layer's
# folder say here which layer they measure.
AREA_LAYERS = {
    "engine-tween": "engine",
    "engine_services": "engine",
    "foundation_engine": "foundation/engine",
    "gamecenter": "platform",
    "json": "foundation",
    "levels": "tools",
    "rendering": "engine/sdl",
    "settings": "foundation/engine",
    "support": "engine",
    "ui": "engine/sdl",
}

# Tests run their code among the real surroundings rather than stand-ins, so besides their own layer
# and those below it they may include these: the composition of the running client and the bridge
# (platform), the desktop host every running client talks to (host), and the level tools that
# solve levels so a test can play them to the end (tools).
TEST_SURROUNDINGS = ("platform", "host", "tools")

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_layers(root):
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        text = re.sub(r"#[^\n]*", "", f.read())
    match = re.search(r"set\(\s*BALLSORT_LAYERS\s+([^)]*)\)", text)
    if not match:
        sys.exit("check-layers: CMakeLists.txt sets no BALLSORT_LAYERS")
    return match.group(1).split()


def list_sources(root):
    # Tracked files and new ones not ignored, so a check by hand before a commit sees them too.
    out = subprocess.run(
        ["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard"],
        check=True, capture_output=True, text=True).stdout
    return sorted(p for p in out.splitlines()
                  if p.endswith(SOURCE_SUFFIXES) and os.path.isfile(os.path.join(root, p)))


class Layers:
    def __init__(self, names):
        self.rank = {name: i for i, name in enumerate(names)}
        # Longest first, so foundation/engine wins over foundation.
        self.by_length = sorted(names, key=len, reverse=True)

    def of_folder_path(self, path):
        for name in self.by_length:
            if path.startswith(name + "/"):
                return name
        return None

    def of(self, path):
        """The layer a file belongs to, as a source or as a test, benchmark or fuzz target."""
        if not is_mirror(path):
            return self.of_folder_path(path)
        top, _, rest = path.partition("/")
        area, _, _ = rest.partition("/")
        if area in AREA_LAYERS and top != "tests":
            return AREA_LAYERS[area]
        return self.of_folder_path(rest)


def resolve(root, including, target):
    """The repository path an include names: from the root, else beside the including file."""
    for candidate in (target, os.path.join(os.path.dirname(including), target)):
        candidate = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def is_mirror(path):
    return path.split("/", 1)[0] in MIRRORS


def allowed(layers, path, own, target, theirs):
    if layers.rank[theirs] <= layers.rank[own]:
        return True
    return is_mirror(path) and not is_mirror(target) and theirs in TEST_SURROUNDINGS


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    names = read_layers(root)
    layers = Layers(names)
    problems = []

    for name in names:
        if not os.path.isdir(os.path.join(root, name)):
            problems.append(f"CMakeLists.txt: the layer {name} has no folder")

    homeless = set()
    for path in list_sources(root):
        own = layers.of(path)
        if own is None:
            homeless.add(os.path.dirname(path) or ".")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, path, match.group(1))
                if target is None:
                    continue
                theirs = layers.of(target)
                if theirs is not None and not allowed(layers, path, own, target, theirs):
                    problems.append(f"{path}:{number}: layer {own} includes {match.group(1)} "
                                    f"of the higher layer {theirs}")

    for folder in sorted(homeless):
        problems.append(f"{folder}/: holds sources but belongs to no layer of BALLSORT_LAYERS")

    if problems:
        print("\n".join(problems), file=sys.stderr)
        print(f"check-layers: {len(problems)} problem(s); the layers, lowest first: "
              + " ".join(names), file=sys.stderr)
        return 1
    print(f"check-layers: every include points to its own layer or a lower one "
          f"({len(names)} layers)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
