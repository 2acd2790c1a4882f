#!/usr/bin/env python3
"""Holds what winedriver saw in the Windows program against the headless
run of the same steps, checks fixed expectations and the settings file.

usage: compare_runs.py HEADLESS_TRANSCRIPT DRIVER_OUTPUT WINDOWS_INI HEADLESS_INI
"""
import re
import sys

VERSION = " version 2.31 \\xDF"
SELECTOR = [' List All Playable Skins', ' List Playable CMX Files', ' List Playable SKN Files',
            ' List Playable BMP Files', ' Check Skin Files', ' List Other Skins']

failures = []
passed = []


def check(ok, what):
    print(("ok: " if ok else "FAILED: ") + what)
    (passed if ok else failures).append(what)


def read_lines(path):
    with open(path, encoding="latin-1") as f:
        return [line.rstrip("\r\n") for line in f]


def headless_sections(lines):
    sections, current = {}, None
    for line in lines:
        m = re.fullmatch(r'file "C:\\(step|end)-(\d+)" missing', line)
        if m:
            current = int(m.group(2)) if m.group(1) == "step" else None
            if current is not None:
                sections[current] = []
        elif current is not None:
            sections[current].append(normalised(line))
    return sections


def driver_sections(lines):
    sections, current = {}, None
    for line in lines:
        m = re.fullmatch(r'(step|end) (\d+)', line)
        if m:
            current = int(m.group(2)) if m.group(1) == "step" else None
            if current is not None:
                sections[current] = []
        elif current is not None:
            sections[current].append(line)
    return sections


def normalised(line):
    """The headless dump line in the form the driver can see."""
    m = re.fullmatch(r'(  \d+) icon=\d+ (".*")( red)?', line)
    if m:
        return m.group(1) + " " + m.group(2)
    m = re.fullmatch(r'window (\d+) (shown|hidden) \S+ x=\S+ y=\S+ w=\S+ h=\S+ (title=".*")', line)
    if m:
        return "window %s %s %s" % m.groups()
    return re.sub(r' icon=\d+ ', ' ', line) if line.startswith("message ") else line


def compare_sections(headless, driver):
    for step in sorted(headless):
        want, got = headless[step], driver.get(step)
        if got == want:
            check(True, "step %d: %d lines as in the headless run" % (step, len(want)))
            continue
        check(False, "step %d differs from the headless run" % step)
        got = got or []
        for i in range(max(len(want), len(got))):
            a = want[i] if i < len(want) else "<none>"
            b = got[i] if i < len(got) else "<none>"
            if a != b:
                print("   headless: %s\n   windows:  %s" % (a, b))


def fixed_expectations(driver):
    s1 = driver.get(1, [])
    check('title " Pelagrim ' + VERSION + '"' in s1, "main window title")
    check(any(l.startswith('status 0 " Cmx Files : ') and '" Skn Files : ' in l and
              '" Bmp Files : ' in l for l in s1), "status bar counters")
    check(all('  %d "%s"' % (i, e) in s1 for i, e in enumerate(SELECTOR)), "selector entries")
    check("selector entry=0 enabled" in s1, "selector shows entry 0 and is enabled")
    check(any(l.startswith("toolbar 74=enabled 75=enabled 76=disabled 77=disabled 79=disabled "
                           "80=enabled 82=enabled 81=enabled") for l in s1), "toolbar buttons")
    check(any(re.fullmatch(r"view 2 shown rows=\d+", l) for l in s1), "the playable skins view shows")
    s2 = driver.get(2, [])
    check(any(re.fullmatch(r"view 5 shown rows=\d+", l) for l in s2) and
          any(re.fullmatch(r"view 2 hidden rows=\d+", l) for l in s2),
          "the selector switched to the CMX view")
    check(driver.get(3) == ['window 1 shown title="Pelagrim ' + VERSION + '"'], "About window opens")
    check(driver.get(4) == ['window 1 hidden title="Pelagrim ' + VERSION + '"'], "About OK hides it")
    check(driver.get(5) == ['title " Search Cancelled"'], "cancelled search says so in the title")
    rows = [int(m.group(1)) for l in s1 for m in [re.fullmatch(r"view 2 shown rows=(\d+)", l)] if m]
    if rows and rows[0] == 0:
        print("note: the catalogue is empty in this run")


def messages(lines):
    return [normalised(l) for l in lines if l.startswith("message ")]


def ini_values(path):
    values, group = {}, ""
    for line in read_lines(path):
        if line.startswith("["):
            group = line
        elif " = " in line:
            key, value = line.split(" = ", 1)
            values[(group, key)] = value
    return values


def check_settings(windows_ini, headless_ini):
    try:
        win = ini_values(windows_ini)
    except OSError:
        check(False, "settings file written at the end")
        return
    expected = {("[Global]", "ApplicationName"): "Pelagrim",
                ("[Global]", "SimsPath"): "C:\\Games\\The Sims\\",
                ("[Global]", "List Shown"): "0",
                ("[Window]", "WindowX"): "30", ("[Window]", "WindowY"): "30",
                ("[Window]", "WindowWidth"): "500", ("[Window]", "WindowHeight"): "410"}
    for key, value in expected.items():
        check(win.get(key) == value, "settings %s = %s (found %r)" % (key[1], value, win.get(key)))
    try:
        head = ini_values(headless_ini)
    except OSError:
        check(False, "headless settings file")
        return
    same = all(win.get(k) == v for k, v in head.items() if k[0] == "[Global]")
    check(same, "settings group Global as in the headless run")


def main():
    headless_lines = read_lines(sys.argv[1])
    driver_lines = read_lines(sys.argv[2])
    for line in driver_lines:
        if line.startswith("FAILED"):
            check(False, "driver: " + line)
    headless = headless_sections(headless_lines)
    driver = driver_sections(driver_lines)
    check(len(headless) == 5, "headless run produced its five sections")
    compare_sections(headless, driver)
    fixed_expectations(driver)
    check(messages(driver_lines) == messages(headless_lines), "message boxes as in the headless run")
    check('message "Pelagrim" "Sorry, can\'t find\\nPelagrimHELP.cfm"' in driver_lines,
          "help missing message")
    check("exit 0" in driver_lines, "exit code 0")
    check(headless_lines[-1:] == ["exit 0"], "headless run ended with exit 0")
    check_settings(sys.argv[3], sys.argv[4])
    print("%d passed, %d failed" % (len(passed), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
