#!/usr/bin/env python3
"""Fails on a function of the scene's or the edited items' headers that takes a bool saying whether
to record: such a change records as the others do (History::Gesture merges a control's changes,
a History::kUnrecorded GestureScope drops a preview's), or takes the set it records into.

Usage: scripts/check-record-flags.py
"""

import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

HEADERS = (
    ["zelk/geometry/Geometry.h"]
    + sorted(os.path.relpath(p, ROOT) for p in glob.glob(os.path.join(ROOT, "zelk/geometry/Scene*.h")))
    + [
        "zelk/brackets/ToothBracket.h",
        "zelk/brackets/Motion.h",
        "zelk/layers/LayerContainer.h",
        "zelk/geometry/Moveable.h",
        "zelk/geometry/GeometryObject.h",
    ]
)

# A bool parameter (after "(" or ",") named for recording: record, recordUndo, addToHistory, ...
RECORD_FLAG = re.compile(
    r"[(,]\s*(?:const\s+)?bool\s+(record\w*|\w*Record\w*|\w*[Hh]istory\w*|\w*[Uu]ndo\b)\s*[,)=]")


def declarations(text):
    """The header without comments, one declaration per statement (parameter lists span lines)."""
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return text


def main():
    failures = []
    for header in HEADERS:
        path = os.path.join(ROOT, header)
        with open(path, encoding="utf-8") as f:
            original = f.read()
        text = declarations(original)
        for match in RECORD_FLAG.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            failures.append(f"{header}:{line}: takes a record flag '{match.group(1)}'")
    if failures:
        print("check-record-flags: record it as a gesture, a kUnrecorded GestureScope or into a set:", file=sys.stderr)
        for failure in failures:
            print("  " + failure, file=sys.stderr)
        return 1
    print(f"check-record-flags: {len(HEADERS)} headers take no record flag")
    return 0


if __name__ == "__main__":
    sys.exit(main())
