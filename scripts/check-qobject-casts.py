#!/usr/bin/env python3
"""Every class of ours that a findChild, findChildren or qobject_cast names declares Q_OBJECT.

Without it the class shares its Qt base's meta object, so the search also returns every object of
the base class and the caller treats them as the derived class (undefined behaviour, and wrong
objects). Usage: scripts/check-qobject-casts.py. Exits 1 and names each class that lacks it.
"""
import os
import re
import sys

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), '..'))
FOLDERS = ('zelk', 'build-scripts', 'programs', 'related_projects', 'plugins', 'tests')

USE = re.compile(r'\b(?:findChildren|findChild|qobject_cast)<\s*(?:const\s+)?([A-Za-z_][\w:]*)\s*\*')
CLASS = re.compile(r'^\s*class\s+(\w+)(?:\s+final)?\s*:\s*(?:public|protected|private)\s+[^;{]*\{', re.M)
CLASS_END = re.compile(r'^\s{0,4}\};', re.M)


def sources():
    for folder in FOLDERS:
        for top, dirs, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if name.endswith(('.h', '.cpp')):
                    yield os.path.join(top, name)


def main():
    declared = {}  # class name -> whether one of its definitions has Q_OBJECT
    uses = {}
    for path in sources():
        with open(path, encoding='utf-8', errors='replace') as handle:
            text = handle.read()
        for match in CLASS.finditer(text):
            end = CLASS_END.search(text, match.end())
            body = text[match.end():end.start() if end else len(text)]
            has = re.search(r'^\s*Q_OBJECT\b', body, re.M) is not None
            declared[match.group(1)] = declared.get(match.group(1), False) or has
        for match in USE.finditer(text):
            uses.setdefault(match.group(1).split('::')[-1], set()).add(os.path.relpath(path, ROOT))
    # Names that are not classes of ours (Qt's, template parameters) are not judged.
    missing = sorted(name for name in uses if name in declared and not declared[name])
    for name in missing:
        print('check-qobject-casts: %s lacks Q_OBJECT but is searched for in %s'
              % (name, ', '.join(sorted(uses[name]))))
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
