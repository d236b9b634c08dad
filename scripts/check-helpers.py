#!/usr/bin/env python3
"""Checks that the shared constants and vector helpers stay the only ones.

Outside zelk/math, code must not write pi, pi/2, 180/pi or the float and double tolerances as a
number (Math::kPi, kHalfPi, kRadiansToDegrees and their cut forms, kEpsilonF and kEpsilonD in
zelk/math/MathConstants.h), nor declare its own Unit, Normalized, Cross, Dot or Between function
over the math types beside zelk/math/ValueForms.h and the methods of Vector and VectorD. Outside
the scene's own files (those that define members of Geometry), nothing writes through
Geometry::GetParameters(); that rule holds once the scene hands out its parameter block read-only
(until then it only counts). Tests never wait through QtTest's QTRY macros: inside a gtest test a
failing one returns from the test without failing it.

Usage: scripts/check-helpers.py [--root DIR]
Exit status 1 lists every offending line as path:line: reason.
"""
import argparse
import os
import re
import subprocess
import sys

FOLDERS = ("zelk", "related_projects", "plugins", "build-scripts", "programs", "bench")
EXEMPT = "zelk/math/"
SOURCES = (".cpp", ".h", ".cc", ".hpp", ".cxx")
TESTS = "tests"
QTRY = re.compile(r"\bQTRY_[A-Z_0-9]+\s*\(")

PI = re.compile(r"(?<![\w.])(3\.14\d*(?:[eE][+-]?\d+)?[fFlL]?|M_PI(?:_2|_4)?)(?![\w.])")
TOLERANCE = re.compile(r"(?<![\w.])(2\.22044\d*[eE]-16[fFlL]?|1\.19209\d*[eE]-0?7[fFlL]?)(?![\w.])")
HALF_PI = re.compile(r"(?<![\w.])(1\.5707\d*(?:[eE][+-]?\d+)?[fFlL]?)(?![\w.])")
DEGREES = re.compile(r"(?<![\w.])(57\.2957\d*(?:[eE][+-]?\d+)?[fFlL]?)(?![\w.])")
# A function of that name declared or defined at file level: a return type, the name, its parameters;
# it counts when the math types stand in the return type or the parameters.
MATH_TYPE = re.compile(r"\b(?:Vector|VectorD|Point|PointD)\b")
HELPER = re.compile(
    r"^(?:(?:static|inline|constexpr)\s+)*(?:const\s+)?"
    r"(?:(?:Zelk::)?(?:Math::)?(?:Vector|VectorD|Point|PointD)|float|double|auto)[\s*&]+"
    r"(Unit|Normalized|Normalised|Cross|Dot|Between)\s*\(")
PARAMETER_WRITE = re.compile(
    r"GetParameters\(\)\s*\.\s*[A-Za-z_][\w.]*(?:\[[^\]]*\])*(?:\.[A-Za-z_]\w*(?:\[[^\]]*\])*)*\s*"
    r"(?:=(?!=)|\+=|-=|\*=|/=|%=|\|=|&=|\^=|<<=|>>=|\+\+|--)"
    r"|(?:\+\+|--)\s*[\w.>-]*GetParameters\(\)\s*\.")
SCENE_MEMBER = re.compile(r"^[\w:<>,*&\s]*\bGeometry::~?[A-Z]\w*\s*\(", re.M)


def code_lines(text):
    """The lines of a C++ file with comments and string and character literals blanked out."""
    out = []
    i, n = 0, len(text)
    buf = []
    state = None
    while i < n:
        c = text[i]
        nxt = text[i + 1] if i + 1 < n else ""
        if state is None:
            if c == "/" and nxt == "/":
                while i < n and text[i] != "\n":
                    i += 1
                continue
            if c == "/" and nxt == "*":
                state = "block"
                i += 2
                continue
            if c == 'R' and nxt == '"' and (not buf or not (buf[-1].isalnum() or buf[-1] == "_")):
                end = text.find("(", i)
                delimiter = ")" + text[i + 2:end] + '"'
                close = text.find(delimiter, end)
                close = n if close < 0 else close + len(delimiter)
                buf.append('""')
                buf.extend("\n" * text.count("\n", i, close))
                i = close
                continue
            if c in "\"'":
                state = c
                buf.append(c)
                i += 1
                continue
            buf.append(c)
            i += 1
        elif state == "block":
            if c == "*" and nxt == "/":
                state = None
                i += 2
                continue
            if c == "\n":
                buf.append(c)
            i += 1
        else:
            if c == "\\":
                i += 2
                continue
            if c == state or c == "\n":
                buf.append(c)
                state = None
            i += 1
    return "".join(buf).split("\n")


def tracked_files(root, folders=FOLDERS):
    try:
        listed = subprocess.run(
            ["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard", "--", *folders],
            capture_output=True, text=True, check=True).stdout.split("\n")
    except (OSError, subprocess.CalledProcessError):
        listed = []
        for folder in folders:
            for base, _, names in os.walk(os.path.join(root, folder)):
                listed += [os.path.relpath(os.path.join(base, name), root) for name in names]
    return sorted(p for p in listed if p.endswith(SOURCES) and os.path.isfile(os.path.join(root, p)))


def parameters_read_only(root):
    """True once Geometry.h declares GetParameters() const only."""
    path = os.path.join(root, "zelk", "geometry", "Geometry.h")
    if not os.path.isfile(path):
        return True
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = code_lines(f.read())
    return not any(re.match(r"\s*(?:inline\s+)?GeometryParameters\s*&\s*GetParameters\s*\(\s*\)\s*[{;]", l)
                   for l in lines)


def parameter_fields(root):
    """The field names of the scene's parameter block; None when the block's header is not there."""
    path = os.path.join(root, "zelk", "geometry", "GeometryParameters.h")
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = code_lines(f.read())
    fields = set()
    for line in lines:
        match = re.match(r"\s+(?!static\b|using\b|enum\b|return\b)[\w:<>,\s*]+?[\s*&]([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*(?:=[^;]*|\{[^;]*\})?;", line)
        if match:
            fields.add(match.group(1))
    return fields


def check(root):
    problems = []
    writes = []
    # Other classes (the items' own blocks) have a GetParameters() too; only the scene's fields count.
    fields = parameter_fields(root)
    for path in tracked_files(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        lines = code_lines(text)
        scene_file = path.startswith("zelk/geometry/") and SCENE_MEMBER.search("\n".join(lines)) is not None
        for number, line in enumerate(lines, 1):
            where = "%s:%d:" % (path, number)
            if not path.startswith(EXEMPT):
                for match in PI.finditer(line):
                    problems.append("%s pi written as %s; use Math::kPi (or its cut forms)" % (where, match.group(1)))
                for match in TOLERANCE.finditer(line):
                    problems.append("%s tolerance written as %s; use Math::kEpsilonF or Math::kEpsilonD"
                                    % (where, match.group(1)))
                for match in HALF_PI.finditer(line):
                    problems.append("%s pi/2 written as %s; use Math::kHalfPi (or its cut forms)"
                                    % (where, match.group(1)))
                for match in DEGREES.finditer(line):
                    problems.append("%s 180/pi written as %s; use Math::kRadiansToDegrees (or its cut forms)"
                                    % (where, match.group(1)))
                helper = HELPER.match(line)
                if helper and MATH_TYPE.search(line):
                    problems.append("%s own %s(); use zelk/math/ValueForms.h or the Vector methods"
                                    % (where, helper.group(1)))
            write = None if scene_file else PARAMETER_WRITE.search(line)
            field = re.search(r"GetParameters\(\)\s*\.\s*([A-Za-z_]\w*)", line) if write else None
            if write and (fields is None or field is None or field.group(1) in fields):
                writes.append("%s written through GetParameters(); use the scene's setter" % where)
    for path in tracked_files(root, (TESTS,)):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            lines = code_lines(f.read())
        for number, line in enumerate(lines, 1):
            if QTRY.search(line):
                problems.append("%s:%d: a QTRY wait fails no gtest test; use ZelkTest::WaitForEffect and a check"
                                % (path, number))
    if parameters_read_only(root):
        problems += writes
    elif writes:
        print("check-helpers: %d writes through GetParameters() remain outside the scene; counted, not yet "
              "refused" % len(writes))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    problems = check(args.root)
    for problem in problems:
        print(problem)
    if problems:
        print("check-helpers: %d problems" % len(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
