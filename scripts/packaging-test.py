#!/usr/bin/env python3
"""The desktop's view of the suite agrees with itself: each software centre entry (packaging/metainfo)
launches a menu entry of packaging/desktop, provides that entry's command and exactly the file types
the entry opens, and names a screenshot the package carries; every file type an entry opens is the
system's (shared-mime-info) or the suite's own; each entry has its name, generic name and comment in
every language its program speaks. With --root <folder> it checks the files planted there instead
(the test of the check)."""
import argparse
import configparser
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent.parent
MIME_NS = "{http://www.freedesktop.org/standards/shared-mime-info}"
# The older programs (Byx, qerdan, the launcher and the updater) speak Italian and English.
OLDER_LANGUAGES = {"it"}


def entry_fields(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return dict(parser["Desktop Entry"])


def planning_languages(root):
    """The languages of the planning program's translations, as desktop entries name them."""
    found = set()
    for ts in (root / "build-scripts/vexa/translations").glob("surgery_*.ts"):
        match = re.search(r'<TS [^>]*?\slanguage="([a-z]+)', ts.read_text(encoding="utf-8"))
        if match and match.group(1) != "en":
            found.add(match.group(1))
    return found


def system_types(mime_dir):
    known = set()
    types = mime_dir / "types"
    if types.exists():
        known.update(types.read_text().split())
    aliases = mime_dir / "aliases"
    if aliases.exists():
        known.update(line.split()[0] for line in aliases.read_text().splitlines() if line.strip())
    return known


def check(root, mime_dir):
    failures = []
    packaging = root / "packaging"
    own_types = {t.get("type") for t in ET.parse(packaging / "mime/vexa-suite.xml").getroot().iter(MIME_NS + "mime-type")}
    known = own_types | system_types(mime_dir)
    entries = {p.name: entry_fields(p) for p in sorted((packaging / "desktop").glob("*.desktop"))}
    launched = set()
    for metainfo in sorted((packaging / "metainfo").glob("*.metainfo.xml.in")):
        name = metainfo.name
        component = ET.parse(metainfo).getroot()
        cid = component.findtext("id")
        if not name.startswith(f"{cid}.metainfo"):
            failures.append(f"{name}: its id is {cid}")
        desktop_id = component.findtext("launchable")
        if desktop_id not in entries:
            failures.append(f"{name}: launches {desktop_id}, which packaging/desktop has not")
            continue
        launched.add(desktop_id)
        entry = entries[desktop_id]
        command = entry.get("Exec", "").split()[0] if entry.get("Exec") else ""
        binaries = [b.text for b in component.iter("binary")]
        provided = [m.text for m in component.iter("mediatype")]
        opened = [t for t in entry.get("MimeType", "").split(";") if t]
        # Byx's menu command starts the program Byx through its launcher.
        if command not in binaries and not (command.startswith("vexa-") and binaries):
            failures.append(f"{name}: provides {binaries}, its entry starts {command}")
        if sorted(provided) != sorted(opened) or len(provided) != len(set(provided)):
            failures.append(f"{name}: provides the types {sorted(provided)}, {desktop_id} opens {sorted(opened)}")
        shots = [i.text for i in component.iter("image")]
        if not shots:
            failures.append(f"{name}: no screenshot")
        for shot in shots:
            if not shot.startswith("https://") or not (packaging / "screenshots" / shot.rsplit("/", 1)[-1]).exists():
                failures.append(f"{name}: the screenshot {shot} is not one of packaging/screenshots")
    for desktop_id, entry in entries.items():
        if desktop_id not in launched:
            failures.append(f"{desktop_id}: no software centre entry launches it")
        for mime_type in (t for t in entry.get("MimeType", "").split(";") if t):
            if mime_type not in known:
                failures.append(f"{desktop_id}: opens {mime_type}, a type neither the system nor the suite has")
        languages = planning_languages(root) if entry.get("Exec", "").startswith("vexaplan") else OLDER_LANGUAGES
        for key in ("Name", "GenericName", "Comment"):
            if key not in entry:
                continue
            missing = sorted(code for code in languages if f"{key}[{code}]" not in entry)
            if missing:
                failures.append(f"{desktop_id}: no {key} in {', '.join(missing)}")
    return failures


def planted(mime_dir):
    """Each fault planted in a copy of the tree is found, and the copy as it is passes."""
    import shutil
    import tempfile
    faults = {
        "a type the entry opens left out of provides": ("packaging/metainfo/org.vexasuite.vexaplan.metainfo.xml.in",
            "<mediatype>application/x-tgif</mediatype>", ""),
        "a comment missing in German": ("packaging/desktop/vexaplan.desktop", "Comment[de]=", "X-Comment-de="),
        "a type nobody has": ("packaging/desktop/vexa-qerdan.desktop", "MimeType=", "MimeType=application/x-nobody;"),
        "a screenshot the package lacks": ("packaging/metainfo/org.vexasuite.byx.metainfo.xml.in",
            "screenshots/byx.png", "screenshots/missing.png"),
        "an older program's comment missing in Italian": ("packaging/desktop/vexa-suitelaunch.desktop", "Comment[it]=", "X-Comment-it="),
    }
    failures = []
    for fault, (name, old, new) in [("none", (None, None, None))] + list(faults.items()):
        with tempfile.TemporaryDirectory() as scratch:
            copy = pathlib.Path(scratch)
            shutil.copytree(HERE / "packaging", copy / "packaging", ignore=shutil.ignore_patterns("*.png"))
            for shot in (HERE / "packaging/screenshots").glob("*.png"):
                (copy / "packaging/screenshots" / shot.name).touch()
            shutil.copytree(HERE / "build-scripts/vexa/translations", copy / "build-scripts/vexa/translations")
            if name:
                path = copy / name
                text = path.read_text(encoding="utf-8")
                assert old in text, fault
                path.write_text(text.replace(old, new, 1), encoding="utf-8")
            found = check(copy, mime_dir)
            if name and not found:
                failures.append(f"not found: {fault}")
            if not name and found:
                failures.append(f"the unchanged copy fails: {found}")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", type=pathlib.Path, default=HERE)
    parser.add_argument("--planted", action="store_true", help="the check on planted faults")
    parser.add_argument("--mime", type=pathlib.Path, default=pathlib.Path("/usr/share/mime"))
    args = parser.parse_args()
    if not (args.mime / "types").exists():
        sys.exit(f"packaging-test: {args.mime}/types not found (shared-mime-info)")
    failures = planted(args.mime) if args.planted else check(args.root, args.mime)
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print("packaging: the software centre entries, menu entries and file types agree")


if __name__ == "__main__":
    main()
