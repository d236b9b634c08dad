#!/usr/bin/env python3
"""Fails on a function of a header of zelk/ or programs/ that takes a bool saying whether to record:
such a change records as the others do (History::Gesture merges a control's changes, a
History::kUnrecorded GestureScope drops a preview's), takes the set it records into, or is two
operations, the recorded one and the plain one. The few bools that are the concept itself are
listed in EXCEPTIONS with their reason; an entry that no longer matches fails too.

Usage: scripts/check-record-flags.py [--root DIR]
"""

import argparse
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Every header of these trees is read.
TREES = ["zelk", "programs"]

# (header, parameter) -> why the bool is not a record flag to be split.
EXCEPTIONS = {
    ("zelk/history/CommandsSet.h", "record"):
        "the history library's command scope; whether it records is what the scope is",
}

# A bool parameter (after "(" or ",") named for recording: record, recordUndo, addToHistory,
# newUndoStep, withUndo, undoable, ownStep ... ("undone" says what happened, not what to do).
RECORD_FLAG = re.compile(
    r"[(,]\s*(?:const\s+)?bool\s+"
    r"(record\w*|\w*Record\w*|\w*[Hh]istory\w*|\w*[Uu]ndo(?!ne)\w*|(?:new|own)Step\w*)"
    r"\s*[,)=]")


def headers(root):
    found = []
    for tree in TREES:
        found += glob.glob(os.path.join(root, tree, "**", "*.h"), recursive=True)
    return sorted(os.path.relpath(p, root).replace(os.sep, "/") for p in found)


def declarations(text):
    """The header without comments, one declaration per statement (parameter lists span lines)."""
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=ROOT, help="the source tree (default: this checkout)")
    root = parser.parse_args().root
    failures = []
    listed = headers(root)
    excepted = set()
    for header in listed:
        with open(os.path.join(root, header), encoding="utf-8") as f:
            text = declarations(f.read())
        for match in RECORD_FLAG.finditer(text):
            if (header, match.group(1)) in EXCEPTIONS:
                excepted.add((header, match.group(1)))
                continue
            line = text.count("\n", 0, match.start(1)) + 1
            failures.append(f"{header}:{line}: takes a record flag '{match.group(1)}'")
    for header, name in sorted(EXCEPTIONS):
        if header in listed and (header, name) not in excepted:
            failures.append(f"{header}: the exception for '{name}' matches nothing; drop it")
    if failures:
        print(f"check-record-flags: {len(failures)} record flags; record it as a gesture, a kUnrecorded "
              "GestureScope, into a set, or as two operations:", file=sys.stderr)
        for failure in failures:
            print("  " + failure, file=sys.stderr)
        return 1
    print(f"check-record-flags: {len(listed)} headers take no record flag ({len(excepted)} excepted)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
