#!/usr/bin/env python3
"""Checks that the program's includes run one way, from the start-up down to
the operating-system interface.

Every folder of src/ sits on a layer; a file may include its own folder and
the folders of lower layers, never a higher layer and never a sibling folder
of its own layer. The platform layers implement the interface and may use the
base services; the entry points (each platform's main and the runner's dumps
of program state) may include anything.

Usage: check_layers.py [SRC_DIR]   (default: the src/ folder of this checkout)
Prints one line per offending include and exits 1 when there is any.
"""

import pathlib
import re
import sys

# Bottom to top. Folders on one line are siblings: neither includes the other.
LAYERS = [
    ["platform"],
    ["base"],
    ["formats"],
    ["catalogue"],
    ["checks", "reports"],
    ["ui"],
    ["app"],
]

# The platform implementations sit beside the interface and may use base.
IMPLEMENTATIONS = {"platform/headless", "platform/win32"}
IMPLEMENTATION_MAY_USE = {"platform", "base"}

# Files that wire the whole program together.
ENTRY_POINTS = {
    "platform/headless/runner_main.cpp",
    "platform/headless/state_dump.cpp",
    "platform/headless/state_dump.h",
    "platform/headless/dumps.cpp",
    "platform/headless/dumps.h",
    "platform/headless/dumps_files.cpp",
    "platform/headless/dumps_internal.h",
    "platform/win32/win_main.cpp",
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LEVEL = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}


def folder_of(path):
    """The layer folder a path inside src/ belongs to, or None."""
    parts = pathlib.PurePosixPath(path).parts
    if len(parts) >= 2 and "/".join(parts[:2]) in IMPLEMENTATIONS:
        return "/".join(parts[:2])
    return parts[0] if parts and parts[0] in LEVEL else None


def allowed(source, target):
    if source == target:
        return True
    if source in IMPLEMENTATIONS:
        return target in IMPLEMENTATION_MAY_USE
    if target in IMPLEMENTATIONS:
        return False
    return LEVEL[target] < LEVEL[source]


def offences(src):
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(src).as_posix()
        source = folder_of(relative)
        if source is None or relative in ENTRY_POINTS:
            continue
        lines = path.read_text(encoding="latin-1").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = folder_of(match.group(1))
            if target is None:
                found.append(f"{relative}:{number}: includes \"{match.group(1)}\", "
                             f"which is in no known layer")
            elif not allowed(source, target):
                found.append(f"{relative}:{number}: {source} may not include "
                             f"\"{match.group(1)}\" ({target})")
    return found


def main():
    default = pathlib.Path(__file__).resolve().parents[2] / "src"
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    if not src.is_dir():
        print(f"no such folder: {src}", file=sys.stderr)
        return 2
    found = offences(src)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against the layers")
        return 1
    print("layers: every include runs downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
