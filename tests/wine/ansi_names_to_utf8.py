#!/usr/bin/env python3
"""Renames every file and folder below FOLDER whose name is 8-bit ANSI
(Windows-1252) bytes to the same name in UTF-8.

Wine shows host file names to Windows programs by reading them as UTF-8,
so a game tree written with ANSI byte names (as the sample builder does,
for the headless program) must be converted before it goes into a Wine
prefix, or the program sees mangled names it cannot open.

usage: ansi_names_to_utf8.py FOLDER
"""
import os
import sys


def utf8_name(name: bytes) -> bytes:
    try:
        name.decode("utf-8")
        if all(b < 128 for b in name):
            return name
    except UnicodeDecodeError:
        pass
    try:
        text = name.decode("cp1252")
    except UnicodeDecodeError:
        text = name.decode("latin-1")
    return text.encode("utf-8")


def main():
    root = os.fsencode(sys.argv[1])
    for folder, dirs, files in os.walk(root, topdown=False):
        for name in dirs + files:
            new = utf8_name(name)
            if new != name:
                os.rename(os.path.join(folder, name), os.path.join(folder, new))


if __name__ == "__main__":
    main()
