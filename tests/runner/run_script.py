#!/usr/bin/env python3
"""Runs one runner script in a fresh folder and compares its transcript.

The script <name>.script is copied with its fixture folder <name>/ (if any)
into the work folder; if <name>.game exists, the sample builder is run first
as `BUILDER WORKFOLDER/game ARGS...` with the arguments on its single line, so
a script reaches that game with, for instance, `drive D game`. The
runner's standard output must equal <name>.expected byte for byte, and its
exit status must be the N of the last line `exit N`. With
PELAGRIM_UPDATE_GOLDEN=1 the output is written to <name>.expected instead.
"""

import argparse
import difflib
import os
import shlex
import shutil
import subprocess
import sys

SKIPPED = 77


def fresh_folder(script, work):
    name = os.path.splitext(os.path.basename(script))[0]
    source = os.path.dirname(os.path.abspath(script))
    if os.path.exists(work):
        for root, dirs, files in os.walk(work):  # read-only files left by a run
            for entry in dirs + files:
                os.chmod(os.path.join(root, entry), 0o755)
        shutil.rmtree(work)
    os.makedirs(work)
    shutil.copy(script, os.path.join(work, name + ".script"))
    fixture = os.path.join(source, name)
    if os.path.isdir(fixture):
        shutil.copytree(fixture, os.path.join(work, name))
    return name, source


def build_game(builder, game_file, work):
    with open(game_file, encoding="utf-8") as f:
        args = shlex.split(f.read().strip())
    if not builder:
        print(f"skipped: {os.path.basename(game_file)} needs the sample builder, which is not built")
        sys.exit(SKIPPED)
    done = subprocess.run([builder, os.path.join(work, "game")] + args, cwd=work,
                          capture_output=True)
    if done.returncode != 0:
        sys.stdout.write(done.stdout.decode("latin-1") + done.stderr.decode("latin-1"))
        print(f"FAILED: the sample builder exited with {done.returncode}")
        sys.exit(1)


def last_exit_line(output):
    lines = output.decode("latin-1").splitlines()
    if lines and lines[-1].startswith("exit "):
        try:
            return int(lines[-1][5:])
        except ValueError:
            return None
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runner", required=True)
    parser.add_argument("--builder")
    parser.add_argument("--script", required=True)
    parser.add_argument("--work", required=True)
    options = parser.parse_args()

    name, source = fresh_folder(options.script, options.work)
    game_file = os.path.join(source, name + ".game")
    if os.path.exists(game_file):
        build_game(options.builder, game_file, options.work)

    run = subprocess.run([options.runner, name + ".script"], cwd=options.work,
                         capture_output=True)
    expected_file = os.path.join(source, name + ".expected")

    if os.environ.get("PELAGRIM_UPDATE_GOLDEN") == "1":
        with open(expected_file, "wb") as f:
            f.write(run.stdout)
        print(f"updated {expected_file}: review the change before committing it")
        return 0

    failed = False
    if not os.path.exists(expected_file):
        print(f"FAILED: {expected_file} is missing (PELAGRIM_UPDATE_GOLDEN=1 writes it)")
        failed = True
        expected = b""
    else:
        with open(expected_file, "rb") as f:
            expected = f.read()
    if run.stdout != expected:
        failed = True
        diff = difflib.unified_diff(expected.decode("latin-1").splitlines(keepends=True),
                                    run.stdout.decode("latin-1").splitlines(keepends=True),
                                    fromfile=name + ".expected", tofile="transcript")
        sys.stdout.writelines(diff)
        print()
    printed = last_exit_line(run.stdout)
    if printed != run.returncode:
        failed = True
        print(f"FAILED: exit status {run.returncode}, last line says {printed}")
    if run.stderr:
        print("--- standard error:")
        sys.stdout.write(run.stderr.decode("latin-1"))
    if failed:
        print(f"FAILED: {name}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
