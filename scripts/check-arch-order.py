#!/usr/bin/env python3
"""Fails on a table of tooth numbers in arch order anywhere in the tree but zelk/math/ArchOrder.h:
a list of teeth along an arch reads Math::ArchOrder or Math::FdiArchOrder instead.

Usage: scripts/check-arch-order.py
"""

import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HOME = "zelk/math/ArchOrder.h"

# A table is a run of at least 8 integer literals separated by commas, each the next tooth along one
# arch (FDI numbers 18..11, 21..28 or 48..41, 31..38, or tooth indices 7..0, 8..15 or 31..24,
# 16..23), walked one way, across the midline; the front six (13..23) and one quadrant pass.
ARCHES = [
    [18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28],
    [48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38],
    [7, 6, 5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13, 14, 15],
    [31, 30, 29, 28, 27, 26, 25, 24, 16, 17, 18, 19, 20, 21, 22, 23],
]
SHORTEST = 8
RUN = re.compile(r"\b\d+\b(?:\s*,\s*\b\d+\b){%d,}" % (SHORTEST - 1))
SUFFIXES = (".h", ".cpp", ".py", ".sh", ".txt", ".cmake", ".json", ".md")


def walks_an_arch(numbers):
    """Whether the numbers hold a walk of SHORTEST or more teeth along one arch, one way, across its midline."""
    for arch in ARCHES:
        for walk in (arch, arch[::-1]):
            place = {tooth: i for i, tooth in enumerate(walk)}
            start = 0
            for i in range(1, len(numbers) + 1):
                if i < len(numbers) and place.get(numbers[i], -1) == place.get(numbers[i - 1], -9) + 1:
                    continue
                run = [place[t] for t in numbers[start:i] if t in place]
                if i - start >= SHORTEST and run[0] <= 7 < run[-1]:
                    return True
                start = i
    return False


def main():
    files = subprocess.run(["git", "-C", ROOT, "ls-files"], capture_output=True, text=True, check=True).stdout.split()
    failures = []
    for name in files:
        if not name.endswith(SUFFIXES) or name == HOME or name == "scripts/check-arch-order.py":
            continue
        try:
            with open(os.path.join(ROOT, name), encoding="utf-8") as f:
                text = f.read()
        except (UnicodeDecodeError, FileNotFoundError):
            continue
        for match in RUN.finditer(text):
            numbers = [int(n) for n in re.findall(r"\d+", match.group(0))]
            if walks_an_arch(numbers):
                line = text.count("\n", 0, match.start()) + 1
                failures.append(f"{name}:{line}: {match.group(0)[:70]}")
    if failures:
        print(f"check-arch-order: read the arch order from {HOME}:", file=sys.stderr)
        for failure in failures:
            print("  " + failure, file=sys.stderr)
        return 1
    print(f"check-arch-order: the arch order is written once, in {HOME}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
