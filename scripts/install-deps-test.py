#!/usr/bin/env python3
"""scripts/install-deps.sh on a machine where nothing is installed, with apt and dpkg as stand-ins
that write down what they are asked: the build's packages come from debian/control's
Build-Depends (apt-get build-dep of the checkout) and the script's own list names none of them, so
the build's dependencies are written once. On a machine that has everything it asks apt nothing."""
import os
import pathlib
import shlex
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCRIPT = ROOT / "scripts" / "install-deps.sh"


def build_depends():
    """The package names of Build-Depends, as dpkg's own parser reads them."""
    perl = r'''
use Dpkg::Control::Info; use Dpkg::Deps;
my $source = Dpkg::Control::Info->new("debian/control")->get_source();
my $deps = deps_parse($source->{"Build-Depends"}, build_dep => 1, reduce_arch => 0);
deps_iterate($deps, sub { print $_[0]->{package}, "\n"; 1 });
'''
    out = subprocess.run(["perl", "-e", perl], cwd=ROOT, check=True, capture_output=True, text=True)
    return set(out.stdout.split())


def stub(folder, name, body):
    path = folder / name
    path.write_text("#!/bin/sh\n" + body)
    path.chmod(0o755)


def run_script(installed):
    """Runs the script with stand-ins; returns the apt-get calls, one list of arguments each."""
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        bin_dir = scratch / "bin"
        bin_dir.mkdir()
        log = scratch / "apt.log"
        stub(bin_dir, "apt-get", f'for a in "$@"; do printf "%s " "$a"; done >>{shlex.quote(str(log))}; echo >>{shlex.quote(str(log))}\n')
        stub(bin_dir, "sudo", '"$@"\n')
        stub(bin_dir, "id", "echo 0\n")
        # Every package installed, or none; dpkg-checkbuilddeps answers the same way.
        if installed:
            stub(bin_dir, "dpkg-query", "printf 'install ok installed'\n")
            stub(bin_dir, "dpkg-checkbuilddeps", "exit 0\n")
        else:
            stub(bin_dir, "dpkg-query", "exit 1\n")
            stub(bin_dir, "dpkg-checkbuilddeps", "echo 'dpkg-checkbuilddeps: error: Unmet build dependencies: cmake' >&2; exit 1\n")
        stub(bin_dir, "locale", "printf 'de_DE.utf8\\nit_IT.utf8\\nen_US.utf8\\n'\n")
        env = {"PATH": f"{bin_dir}:/usr/bin:/bin", "HOME": str(scratch), "LC_ALL": "C"}
        result = subprocess.run(["bash", str(SCRIPT)], env=env, capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"install-deps.sh failed: {result.stdout}{result.stderr}")
        if not log.exists():
            return []
        return [line.split() for line in log.read_text().splitlines()]


def main():
    failures = []
    names = build_depends()
    if "cmake" not in names or "qttranslations5-l10n" not in names:
        failures.append(f"Build-Depends read wrong: {sorted(names)}")

    calls = run_script(installed=False)
    verbs = [next((a for a in call if not a.startswith("-")), "") for call in calls]
    build = [call for call, verb in zip(calls, verbs) if verb == "build-dep"]
    installs = [call for call, verb in zip(calls, verbs) if verb == "install"]
    if len(build) != 1 or build[0][-1] != str(ROOT) or "--no-install-recommends" not in build[0]:
        failures.append(f"the build's packages are not debian/control's (apt-get build-dep of the checkout): {calls}")
    if verbs and verbs[0] != "update":
        failures.append(f"apt-get installs before its lists are updated: {calls}")
    if len(installs) != 1:
        failures.append(f"expected one install of the tests' packages: {calls}")
    else:
        own = [a for a in installs[0][1:] if not a.startswith("-")]
        twice = sorted(names & set(own))
        if twice:
            failures.append(f"Build-Depends named again in install-deps.sh: {twice}")
        if len(own) != len(set(own)):
            failures.append("install-deps.sh names a package twice")
        if "build-essential" in own or "debhelper" in own:
            failures.append("install-deps.sh names a package apt-get build-dep brings")

    calls = run_script(installed=True)
    if calls:
        failures.append(f"apt-get asked on a machine that has everything: {calls}")

    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print(f"install-deps: {len(names)} Build-Depends from debian/control, the tests' own list apart")


if __name__ == "__main__":
    main()
