#!/usr/bin/env python3
"""Checks that the areas under zelk/ point one way.

The areas are listed in ZELK_AREAS of the top CMakeLists.txt, lowest first; an area is a folder under
zelk/ (a subfolder with a library of its own, such as history/commands, is an area of its own). A file
of an area may include headers of its own area and of areas listed before it, never of one after it. With a
build folder, the built static libraries are checked the same way: no library may need a symbol that
only a library of a higher area defines (a cycle the include check misses when a source file calls
a function it declares itself). The area components is the sum of its layers' libraries.

The folders under programs/ (the viewer control and the older programs) are held to the highest area
each may use, by include and, with a build folder, by the symbols of their built libraries. A shared
library among them (in the build's bin folder) keeps what it links inside, so every symbol it holds,
local or not, counts as well as those it needs.

Within zelk/components the folders point one way as well: window > tabs/<tab> > the shared features
(pictures, implantlibrary, attachments, volume) > views > tabframe > controls. A folder includes its own
headers and those of lower folders; no tab includes another tab, no shared feature another, and every
file lies in one of these folders. Each layer is a library of its own (the shared features one
together, the tabs one together), and with a build folder no layer's library may need a symbol that
only a higher layer's defines.

Usage: scripts/check-layers.py [--root <source-dir>] [build-dir]
Exit status 1 lists every offending include or symbol.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*"zelk/([^"]+)"')

# Upward dependencies still to be broken, each with the reason it is still here: (file, included
# header) pairs. An entry that no longer matches is reported, so it is removed with its fix.
ALLOWED_INCLUDES = set()
# Links inside zelk/components that still cross the folders' order: (file, included header) with the
# reason each is still here. Each is being undone; an entry that no longer matches is reported, so it
# is removed with its fix.
COMPONENT_LINKS = {}
# The folders of zelk/components, highest first; the shared features stand side by side.
COMPONENT_ORDER = [("window",), ("tabs",), ("pictures", "implantlibrary", "attachments", "volume"), ("views",),
                   ("tabframe",), ("controls",)]
# The libraries of the layers of zelk/components, as COMPONENT_ORDER, highest first
# (zelk/components/CMakeLists.txt builds them).
COMPONENT_LIBRARIES = ["libzelk_components_%s.a" % layer
                       for layer in ("window", "tabs", "features", "views", "tabframe", "controls")]
# Pairs (lower area, higher area) whose libraries may still share an upward symbol; none today.
ALLOWED_SYMBOLS = set()
# Each folder under programs/: the highest area it may use and its built libraries (static ones in the
# build's lib folder, shared ones in its bin folder).
PROGRAMS = {
    "plexa": ("opengl", ["libplexa_scene.a", "libplexa_control.a", "plexax.so"]),
    "older": ("ftp", ["libolder_core.a"]),
    "Byx": ("ftp", ["libbyx_program.a"]),
    "suite": ("ftp", ["libsuite_programs.a"]),
    "Byx_old": ("utils", ["libbyx_old_program.a"]),
    "Qerdan": ("utils", ["libqerdan_program.a"]),  # the help window and desktop start-up of the utilities
}
# Headers of constants only, which a program may include from any area without linking it, and the
# headers of targets of their own on Qt alone (the chooser interface), which it links without the area.
CONSTANT_HEADERS = {"studies/StudyChunkIds.h", "components/tabframe/UserDialogs.h"}


def read_areas():
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"set\(ZELK_AREAS\s+([^)]*)\)", text)
    if not match:
        sys.exit("check-layers: no ZELK_AREAS list in CMakeLists.txt")
    return match.group(1).split()


def area_of(path, rank):
    """The area a path below zelk/ belongs to: the longest listed folder that holds it."""
    best = None
    for area in rank:
        if path.startswith(area + "/") and (best is None or len(area) > len(best)):
            best = area
    return best


def check_includes(rank, allowed):
    problems = []
    base = os.path.join(ROOT, "zelk")
    for folder, _, files in os.walk(base):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            area = area_of(os.path.relpath(path, base), rank)
            if area is None:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = area_of(match.group(1), rank)
                    if target is None or rank[target] <= rank[area]:
                        continue
                    key = (os.path.relpath(path, ROOT), match.group(1))
                    if key in ALLOWED_INCLUDES:
                        allowed.add(key)
                        continue
                    problems.append("%s:%d: %s includes the higher area %s: %s" % (
                        key[0], number, area, target, line.strip()))
    return problems


def component_folder(path):
    """The folder of zelk/components a path below it belongs to (a tab is tabs/<tab>, its subfolders
    included) and that folder's height, or None for a file outside every folder."""
    parts = path.split("/")
    for height, tops in enumerate(reversed(COMPONENT_ORDER)):
        if parts[0] in tops:
            if parts[0] == "tabs":
                return ("/".join(parts[:2]), height) if len(parts) > 2 else None
            return parts[0], height
    return None


def check_component_includes(root, links, used):
    """The folders of zelk/components under root point one way, but for the (file, header) pairs of
    links, each found added to used."""
    problems = []
    base = os.path.join(root, "zelk", "components")
    for folder, _, files in os.walk(base):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, name), base)
            own = component_folder(path)
            if own is None:
                problems.append("zelk/components/%s: lies in no folder of zelk/components (%s)" % (
                    path, ", ".join("/".join(tops) for tops in COMPONENT_ORDER)))
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match or not match.group(1).startswith("components/"):
                        continue
                    header = match.group(1)[len("components/"):]
                    target = component_folder(header)
                    if target is None or target[0] == own[0] or target[1] < own[1]:
                        continue
                    if (path, header) in links:
                        used.add((path, header))
                        continue
                    if target[1] == own[1]:
                        why = "%s may not include %s, which stands beside it" % (own[0], target[0])
                    else:
                        why = "%s may not include the higher %s" % (own[0], target[0])
                    problems.append("zelk/components/%s:%d: includes zelk/components/%s: %s" % (
                        path, number, header, why))
    return problems


def check_program_includes(rank):
    problems = []
    for program, (highest, _) in sorted(PROGRAMS.items()):
        base = os.path.join(ROOT, "programs", program)
        for folder, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match or match.group(1) in CONSTANT_HEADERS:
                            continue
                        target = area_of(match.group(1), rank)
                        if target is not None and rank[target] > rank[highest]:
                            problems.append("%s:%d: programs/%s may use areas up to %s, not %s: %s" % (
                                os.path.relpath(path, ROOT), number, program, highest, target, line.strip()))
    return problems


def area_libraries(build_dir, area):
    """The built static libraries of an area: its own, or for components those of its layers."""
    if area == "components":
        names = COMPONENT_LIBRARIES
    else:
        names = ["libzelk_%s.a" % area.replace("/", "_")]
    paths = [os.path.join(build_dir, "lib", name) for name in names]
    return [path for path in paths if os.path.exists(path)]


def read_area_symbols(paths):
    """What the libraries of an area define, and what they need that none of them defines."""
    defined, needed = set(), set()
    for path in paths:
        own, wanted = read_symbols(path)
        defined |= own
        needed |= wanted
    return defined, needed - defined


def check_program_symbols(areas, rank, build_dir):
    problems = []
    symbols = {}
    for area in areas:
        paths = area_libraries(build_dir, area)
        if paths:
            symbols[area] = read_area_symbols(paths)
    for program, (highest, libraries) in sorted(PROGRAMS.items()):
        for library in libraries:
            shared = library.endswith(".so")
            path = os.path.join(build_dir, "bin" if shared else "lib", library)
            if not os.path.exists(path):
                problems.append("%s: programs/%s library not built" % (path, program))
                continue
            defined, needed = read_symbols(path, local=shared)
            if shared:
                needed |= defined
            for area in areas:
                if area in symbols and rank[area] <= rank[highest]:
                    needed -= symbols[area][0]
            for area in areas:
                if area in symbols and rank[area] > rank[highest]:
                    for symbol in sorted(needed & symbols[area][0]):
                        problems.append("%s (programs/%s) needs %s of %s, above %s" % (
                            library, program, symbol, area, highest))
    return problems


def read_symbols(library, local=False):
    """Strong definitions (with local=True local ones too) and undefined references of a library,
    demangled."""
    out = subprocess.run(["nm", "-C", "--defined-only", library], capture_output=True, text=True,
                         check=True).stdout
    kinds = "TDBRtdbr" if local else "TDBR"
    defined = set()
    for line in out.splitlines():
        parts = line.split(" ", 2)
        if len(parts) == 3 and parts[1] in kinds:
            defined.add(parts[2])
    out = subprocess.run(["nm", "-C", "--undefined-only", library], capture_output=True, text=True,
                         check=True).stdout
    undefined = {line.split(" U ", 1)[1] for line in out.splitlines() if " U " in line}
    return defined, undefined


def check_symbols(areas, build_dir, allowed, checked):
    libraries = []
    for area in areas:
        paths = area_libraries(build_dir, area)
        if paths:
            libraries.append((area, paths))
    if not libraries:
        return ["%s: no built area libraries to check" % build_dir]
    symbols = {area: read_area_symbols(paths) for area, paths in libraries}
    problems = []
    for index, (area, _) in enumerate(libraries):
        own = set()
        for lower, _ in libraries[:index + 1]:
            own |= symbols[lower][0]
        needed = symbols[area][1] - own
        for higher, _ in libraries[index + 1:]:
            checked.add((area, higher))
            found = sorted(needed & symbols[higher][0])
            if found and (area, higher) in ALLOWED_SYMBOLS:
                allowed.add((area, higher))
                continue
            for symbol in found:
                problems.append("the library of %s needs %s of the higher area %s" % (area, symbol, higher))
    return problems


def check_component_symbols(build_dir):
    """No layer's library of zelk/components needs a symbol that only a higher layer's defines."""
    problems = []
    layers = []
    for name in reversed(COMPONENT_LIBRARIES):
        path = os.path.join(build_dir, "lib", name)
        if not os.path.exists(path):
            problems.append("%s: library of a layer of zelk/components not built" % path)
            continue
        layers.append((name, read_symbols(path)))
    for index, (name, (_, needed)) in enumerate(layers):
        for lower, (defined, _) in layers[:index + 1]:
            needed = needed - defined
        for higher, (defined, _) in layers[index + 1:]:
            for symbol in sorted(needed & defined):
                problems.append("%s needs %s of the higher layer %s" % (name, symbol, higher))
    return problems


def main():
    global ROOT
    args = sys.argv[1:]
    if args[:1] == ["--root"]:
        ROOT = os.path.abspath(args[1])
        args = args[2:]
    areas = read_areas()
    rank = {area: index for index, area in enumerate(areas)}
    allowed = set()
    problems = check_includes(rank, allowed) + check_program_includes(rank)
    stale = ALLOWED_INCLUDES - allowed
    links = set()
    problems += check_component_includes(ROOT, COMPONENT_LINKS, links)
    for entry in sorted(set(COMPONENT_LINKS) - links):
        problems.append("listed link inside zelk/components no longer found, remove it from the list: "
                        "%s -> %s" % entry)
    if args:
        checked = set()
        problems += check_symbols(areas, args[0], allowed, checked)
        problems += check_program_symbols(areas, rank, args[0])
        problems += check_component_symbols(args[0])
        stale |= (ALLOWED_SYMBOLS & checked) - allowed
    for entry in sorted(stale):
        problems.append("allowed upward dependency no longer found, remove it from the list: %s -> %s" % entry)
    for problem in problems:
        print(problem)
    if problems:
        print("check-layers: %d upward dependencies; the order is: %s" % (len(problems), " ".join(areas)))
        return 1
    print("check-layers: %d areas point one way, but for %d listed upward dependencies; the folders of "
          "zelk/components too, but for %d listed links" % (len(areas), len(allowed), len(links)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
