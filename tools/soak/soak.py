#!/usr/bin/env python3
"""Plays the game at random through `playtest` and reports whatever goes wrong. See docs/playtest.md."""

import argparse
import collections
import functools
import multiprocessing
import os
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).resolve().parents[1]))

from case import Case
from files import soak_files
from kills import soak_kills
from monkey import soak_actions
from playtest.client import Finding, die_with_parent
from storage import soak_storage
from sweep import soak_fixed_sweep, soak_sweep

PARTS = {"actions": soak_actions, "kills": soak_kills, "files": soak_files, "storage": soak_storage,
         "sweep": soak_sweep, "fixed-sweep": soak_fixed_sweep}


def run_case(build, part, number):
    """What was done, and a line for each finding."""
    with tempfile.TemporaryDirectory(prefix="soak-") as folder:
        case = Case(build, part, number, Path(folder))
        findings = []
        try:
            PARTS[part](case)
        except Finding as finding:
            findings.append(str(finding))
        findings += [f"{what} {where}" for what, where in case.blemishes.items()]
        kept = build / "soak" / f"{part}-{number}"
        shutil.rmtree(kept, ignore_errors=True)
        if findings:
            shutil.copytree(folder, kept)
    case.tally.update({"cases": 1, "failed cases": bool(findings)})
    return case.tally, [f"{kept}: {finding}" for finding in findings]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the folder with playtest, such as build/sanitize")
    parser.add_argument("part", choices=PARTS)
    parser.add_argument("--cases", type=int, help="how many to run: 100, or all of a part that has a fixed number")
    parser.add_argument("--first", type=int, default=0, help="the number of the first")
    parser.add_argument("--jobs", type=int, default=1, help="how many to run at once")
    options = parser.parse_args()
    if options.cases is None:
        count = getattr(PARTS[options.part], "cases", None)
        options.cases = count(options.build.resolve()) if count else 100

    total = collections.Counter()
    run = functools.partial(run_case, options.build.resolve(), options.part)
    try:
        # A worker killed with the soak leaves no game running: its games die with it.
        with multiprocessing.Pool(options.jobs, die_with_parent, (os.getpid(),)) as pool:
            for tally, findings in pool.imap_unordered(run, range(options.first, options.first + options.cases)):
                total.update(tally)
                for finding in findings:
                    print(finding, flush=True)
    finally:
        print(", ".join(f"{name}: {count}" for name, count in sorted(total.items())))
    return 1 if total["failed cases"] else 0


if __name__ == "__main__":
    sys.exit(main())
