#!/usr/bin/env bash
# Registers the suite's menu entries and file types in a folder of their own, as the package
# registers them in /usr/share, with its commands on a PATH of their own as stand-ins that write down
# each start; prints the variables that show them to a process (eval "$(...)"). The tests that reach
# the desktop run once under them (scripts/test.sh): each sets its own data folders and PATH, so an
# installed copy of the suite changes none of them.
# Usage: scripts/installed-desktop.sh <folder>   (the starts go to <folder>/started.log)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FOLDER="$(mkdir -p "${1:?folder}" && cd "$1" && pwd)"
mkdir -p "$FOLDER/share/applications" "$FOLDER/share/mime/packages" "$FOLDER/bin" "$FOLDER/home-share"
cp "$ROOT"/packaging/desktop/*.desktop "$FOLDER/share/applications/"
cp "$ROOT/packaging/mime/vexa-suite.xml" "$FOLDER/share/mime/packages/"
XDG_DATA_DIRS="$FOLDER/share" update-mime-database "$FOLDER/share/mime"
XDG_DATA_DIRS="$FOLDER/share" update-desktop-database -q "$FOLDER/share/applications"
for command in vexaplan Byx Byx_old qerdan suitelaunch suiteupdate vexa-byx; do
  printf '#!/bin/sh\necho "installed %s started: $*" >> "%s/started.log"\n' "$command" "$FOLDER" >"$FOLDER/bin/$command"
  chmod +x "$FOLDER/bin/$command"
done
echo "export XDG_DATA_DIRS='$FOLDER/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}'"
echo "export XDG_DATA_HOME='$FOLDER/home-share'"
echo "export PATH='$FOLDER/bin:$PATH'"
