#!/usr/bin/env python3
"""Holds the layout that winedriver --visual saw after each size change
against the headless program's layout for the same inner size.

usage: visual_layout.py DRIVER_OUTPUT HEADLESS_PROGRAM HEADLESS_DRIVE_C WORKDIR

The driver prints, after each size step, "layout WIN STEP W H" (STEP is
size, minimize or restore; W x H the inner size it measured) and then
"rect ID X Y W H" per control. The same steps become a headless script
(resize WIN W H, minimize WIN, restore WIN, each followed by dump control
ID), whose transcript gives the expected rectangles.
"""
import os
import re
import subprocess
import sys

# A viewer must be open before it can be resized: the list and row that open it.
OPEN_VIEWER = {4: ["select 1", "row 5 0"], 5: ["select 2", "row 6 0"]}


def read_steps(path):
    steps, toolbar = [], None
    with open(path, encoding="latin-1") as f:
        for line in f:
            parts = line.split()
            if parts[:1] == ["toolbar-height"]:
                toolbar = int(parts[1])
            elif parts[:1] == ["layout"]:
                steps.append({"window": int(parts[1]), "step": parts[2],
                              "size": (int(parts[3]), int(parts[4])), "rects": {}})
            elif parts[:1] == ["rect"] and steps:
                steps[-1]["rects"][int(parts[1])] = tuple(int(p) for p in parts[2:6])
    return steps, toolbar


def headless_script(steps, toolbar, drive_c):
    lines = ["drive C " + drive_c, r"registry C:\Games\The Sims",
             r"program C:\Pelagrim\Pelagrim.exe"]
    if toolbar is not None:
        lines.append("toolbar-height %d" % toolbar)
    opened = set()
    for number, step in enumerate(steps):
        window = step["window"]
        if window in OPEN_VIEWER and window not in opened:
            lines += OPEN_VIEWER[window]
            opened.add(window)
        if step["step"] == "size":
            lines.append("resize %d %d %d" % (window, *step["size"]))
        else:
            lines.append("%s %d" % (step["step"], window))
        lines.append(r"dump file C:\step-%d" % number)
        lines += ["dump control %d" % control for control in step["rects"]]
    lines.append("close 0")
    return "\n".join(lines) + "\n"


def expected_rects(transcript):
    expected, current = {}, None
    for line in transcript.splitlines():
        m = re.fullmatch(r'file "C:\\step-(\d+)" missing', line)
        if m:
            current = expected.setdefault(int(m.group(1)), {})
            continue
        m = re.match(r"control (\d+) .*x=(-?\d+) y=(-?\d+) w=(\d+) h=(\d+)", line)
        if m and current is not None:
            current[int(m.group(1))] = tuple(int(g) for g in m.group(2, 3, 4, 5))
    return expected


def main():
    driver_output, program, drive_c, work = sys.argv[1:5]
    steps, toolbar = read_steps(driver_output)
    os.makedirs(work, exist_ok=True)
    script = os.path.join(work, "layout.script")
    with open(script, "w") as f:
        f.write(headless_script(steps, toolbar, drive_c))
    run = subprocess.run([program, script], capture_output=True, text=True, encoding="latin-1")
    with open(os.path.join(work, "layout-headless.txt"), "w") as f:
        f.write(run.stdout)
    expected = expected_rects(run.stdout)
    failed = 0
    if not steps:
        print("FAILED: the driver reported no layout steps")
        return 1
    for number, step in enumerate(steps):
        for control, seen in step["rects"].items():
            want = expected.get(number, {}).get(control)
            # The drop-down list's height in the transcript is its open list's.
            same = want is not None and (seen[:3] == want[:3] if control == 3 else seen == want)
            what = "layout of window %d after %s to %dx%d: control %d at %s (headless %s)" % (
                step["window"], step["step"], *step["size"], control, seen, want)
            print(("ok: " if same else "FAILED: ") + what)
            failed += not same
    print("layout: %d passed, %d failed" % (sum(len(s["rects"]) for s in steps) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
