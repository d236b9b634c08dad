#!/usr/bin/env python3
"""Compiles every header of the libraries, programs' plug-ins and hubs alone, without the
precompiled header, so that each one includes what it uses.

Usage: scripts/check-headers.py <build-dir> [folder ...]   (default folders: zelk related_projects plugins)
Each header gets a one-line source that includes it, compiled -fsyntax-only with the flags of a
source of the build (compile_commands.json) that includes it, or else of one in its folder.
ZELK_JOBS caps the parallel compiles (2 by default). Exits 1 and names each header that fails.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), '..'))


def compile_flags(entry):
    """The entry's command without its output, its input and the forced precompiled header."""
    args = []
    skip = False
    for arg in shlex.split(entry['command']):
        if skip:
            skip = False
        elif arg in ('-o', '-c', '-include'):
            skip = True
        elif arg != '-Winvalid-pch':
            args.append(arg)
    return args


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip())
        return 2
    build = os.path.realpath(sys.argv[1])
    folders = sys.argv[2:] or ['zelk', 'related_projects', 'plugins']
    entries = []
    for entry in json.load(open(os.path.join(build, 'compile_commands.json'))):
        path = os.path.realpath(os.path.join(entry['directory'], entry['file']))
        if path.startswith(build + os.sep) or not path.endswith('.cpp'):
            continue
        entries.append((path, entry))

    # Which source includes which header: by its path from the root, or by its bare name beside it.
    includer = {}
    by_folder = {}
    for path, entry in entries:
        by_folder.setdefault(os.path.dirname(path), entry)
        with open(path, errors='replace') as source:
            for name in re.findall(r'#include "([^"]+)"', source.read()):
                for header in (os.path.join(ROOT, name), os.path.join(os.path.dirname(path), name)):
                    includer.setdefault(os.path.realpath(header), entry)

    headers = []
    for folder in folders:
        for directory, _, files in os.walk(os.path.join(ROOT, folder)):
            headers += [os.path.join(directory, f) for f in files if f.endswith('.h')]

    def check(header):
        entry = includer.get(header)
        folder = os.path.dirname(header)
        while entry is None and folder.startswith(ROOT):
            entry = by_folder.get(folder)
            folder = os.path.dirname(folder)
        if entry is None:
            return header, 'no source of the build to borrow flags from'
        args = compile_flags(entry) + ['-iquote', os.path.dirname(header), '-fsyntax-only', '-x', 'c++', '-']
        result = subprocess.run(args, input='#include "%s"\n' % header, capture_output=True, text=True,
                                cwd=entry['directory'])
        if result.returncode == 0:
            return header, None
        errors = [line for line in result.stderr.splitlines() if 'error' in line]
        return header, (errors[0] if errors else result.stderr.strip())

    failed = 0
    jobs = int(os.environ.get('ZELK_JOBS', '2'))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for header, error in pool.map(check, sorted(headers)):
            if error:
                failed += 1
                print('%s: %s' % (os.path.relpath(header, ROOT), error))
    print('check-headers: %d headers, %d do not compile alone' % (len(headers), failed))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
