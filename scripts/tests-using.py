#!/usr/bin/env python3
"""The test programs that use the given source folders, read from CMake's link graph.

Usage: scripts/tests-using.py <build-dir> <folder>...
A folder is one of the checkout (zelk/contours, tests/geometry, build-scripts/vexa). A test program
uses it when the program's own sources live there or when it links, directly or through other
libraries, a target whose sources live there: a change in zelk/contours also runs the geometry tests
whose programs link zelk_geometry, which links zelk_contours. The graph is the codemodel of CMake's
file API, which the build folder's configure wrote (scripts/sanitize-changed.sh asks for it).
Prints one target name a line.
"""

import json
import os
import sys


def load_targets(build_dir):
    reply = os.path.join(build_dir, ".cmake", "api", "v1", "reply")
    indexes = sorted(name for name in os.listdir(reply) if name.startswith("index-"))
    if not indexes:
        raise SystemExit(f"tests-using: no file-API reply in {reply}")
    with open(os.path.join(reply, indexes[-1]), encoding="utf-8") as f:
        index = json.load(f)
    codemodel_file = index["reply"]["codemodel-v2"]["jsonFile"]
    with open(os.path.join(reply, codemodel_file), encoding="utf-8") as f:
        codemodel = json.load(f)
    targets = {}
    for config in codemodel["configurations"][:1]:
        for entry in config["targets"]:
            with open(os.path.join(reply, entry["jsonFile"]), encoding="utf-8") as f:
                targets[entry["id"]] = json.load(f)
    return targets


def within(path, folders):
    return any(path == folder or path.startswith(folder + "/") for folder in folders)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    build_dir = sys.argv[1]
    folders = [folder.rstrip("/") for folder in sys.argv[2:]]
    targets = load_targets(build_dir)
    touched = {tid for tid, t in targets.items() if within(t["paths"]["source"], folders)}

    uses = {}

    def uses_touched(tid):
        if tid not in uses:
            uses[tid] = False  # a cycle adds nothing
            uses[tid] = tid in touched or any(
                uses_touched(d["id"]) for d in targets[tid].get("dependencies", []) if d["id"] in targets)
        return uses[tid]

    for tid, t in sorted(targets.items(), key=lambda item: item[1]["name"]):
        is_test = t["type"] == "EXECUTABLE" and within(t["paths"]["source"], ["tests"])
        if is_test and uses_touched(tid):
            print(t["name"])


if __name__ == "__main__":
    main()
