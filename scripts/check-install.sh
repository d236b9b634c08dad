#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks it as a new user meets it: each installed
# command answers --version and --help and refuses an unknown option, touching no file, starts
# offscreen on a fresh account, opens the file given on its command line and quits, and started as a
# copy from the package writes nothing into its folder; the desktop entries validate, and with a
# private XDG data folder each of the suite's file types, and the scanners' meshes, opens in its
# program.
# Usage: scripts/check-install.sh <build-dir>
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$(cd "${1:?build folder}" && pwd)"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/vexa-install.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/prefix"
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$WORK/install.log"
failures=0
fail() { echo "check-install: $*" >&2; failures=$((failures + 1)); }

version="$(sed -n 's/^project(VexaSuite VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")"
# On an account of their own, which --help and --version leave empty: an option that is no file
# prints the usage on standard error and ends with 2.
probe="$WORK/probe"
mkdir -p "$probe"
for command in vexaplan Byx Byx_old qerdan suitelaunch suiteupdate vexa-byx; do
  run() { HOME="$probe" XDG_CONFIG_HOME="$probe/.config" XDG_DATA_HOME="$probe/.local/share" "$PREFIX/bin/$command" "$@"; }
  usage="$command"
  [ "$command" = vexa-byx ] && usage=Byx
  answer="$(run --version 2>/dev/null || true)"
  [ "$answer" = "$usage $version" ] || fail "$command --version printed '$answer'"
  run --help 2>/dev/null | grep -q "^Usage: $usage" || fail "$command --help printed no usage"
  status=0
  run --nonsense >"$WORK/out.txt" 2>"$WORK/err.txt" </dev/null || status=$?
  [ "$status" = 2 ] && [ ! -s "$WORK/out.txt" ] && grep -q "^Usage: $usage" "$WORK/err.txt" \
    || fail "$command --nonsense ended with $status: $(head -2 "$WORK/err.txt" | tr '\n' ' ')"
  [ -z "$(ls -A "$probe")" ] || fail "$command --help, --version or --nonsense made $(cd "$probe" && find . -mindepth 1 | head -3)"
done

# The help pages the programs open on F1, each page's links and pictures found beside it.
# The planning program's handbook in each of its languages (help_de/ and the others without pages of
# their own show help/'s pictures).
for start in help/index.html help_pl/index.html help_de/index.html help_rus/index.html Byx_EN/0.htm Byx_IT/0.htm \
    qerdan_help/index.html; do
  [ -f "$PREFIX/lib/vexa/$start" ] || fail "no help page $start"
done
broken="$(python3 - "$PREFIX"/lib/vexa/help "$PREFIX"/lib/vexa/help_* <<'PY'
import os, re, sys
for folder in sys.argv[1:]:
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".html"):
            continue
        text = open(os.path.join(folder, name), encoding="utf-8").read()
        for target in re.findall(r'(?:href|src)="([^"#:]+)', text):
            if not os.path.exists(os.path.join(folder, target)):
                print("%s/%s: %s" % (os.path.basename(folder), name, target))
PY
)"
[ -z "$broken" ] || fail "broken help links: $broken"

# A fresh account, run offscreen, from a folder that is not the program's.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/data" XDG_DATA_DIRS="$WORK/data"
export XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$WORK/files"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$WORK/files"
# The smallest files of each kind: a study and a laboratory model of no objects, a project of the
# force-system program with its one record, and a case of the older arch-diagram program.
printf 'VX`\006' >study.vexa
printf 'QVS\000' >laboratory.qvr
cp "$PREFIX/lib/vexa/Qerdan.new" plan.qerdan
sqlite3 plan.qerdan "INSERT INTO Progetto (NomeProgetto, DataCreazione, DataUltimaModifica, Note, ScalaImmagine,
  VettoriScala, assi_centro_x, assi_centro_y, assi_rotazione) VALUES ('Smoke plan', '', '', '', 1, 1, 0, 0, 0)"
handover="$(ROOT="$ROOT" "$ROOT/scripts/make-byx-old-case.sh" "$WORK/files/old")"

# smoke <expected title text> <log text or ""> <command> [arguments...]: the program quits once a
# window's title holds the text (any window for ""), and its output holds the log text.
smoke() {
  local expected="$1" logged="$2"
  shift 2
  local out="$WORK/smoke.log"
  if ! ZELK_SMOKE_QUIT="$expected" timeout 300 "$@" >"$out" 2>&1 </dev/null; then
    fail "$* did not show '$expected': $(grep -E '^(shown|answered):' "$out" | tr '\n' ' ')"
    tail -5 "$out" >&2
  elif [ -n "$logged" ] && ! grep -qF "$logged" "$out"; then
    fail "$* did not log '$logged'"
  else
    echo "check-install: $(basename "$1") $(grep '^shown:' "$out" | head -1)"
  fi
}
smoke "study" "" "$PREFIX/bin/vexaplan" "$WORK/files/study.vexa"
smoke "laboratory" "" "$PREFIX/bin/vexaplan" "$WORK/files/laboratory.qvr"
# Qt's own options before the file are the toolkit's, as with any Qt program.
smoke "study" "" "$PREFIX/bin/vexaplan" -platform offscreen -style fusion "$WORK/files/study.vexa"
smoke "Sample" "" "$PREFIX/bin/Byx_old" --style=fusion "$handover"
smoke "Vector calculator" "project loaded: Smoke plan" "$PREFIX/bin/qerdan" "$WORK/files/plan.qerdan"
smoke "Sample" "" "$PREFIX/bin/Byx_old" "$handover"
# The tooth templates the older arch-diagram program applies, read from the installed copy's folder.
for name in TEMPL001.TEM TEMPL002.TEM TEMPL003.TEM TEMPL004.TEM; do
  [ -f "$PREFIX/lib/vexa/$name" ] || fail "no tooth template $name"
done
if [ -x "$BUILD_DIR/tests-bin/byx_old_tests" ]; then
  BYX_OLD_TEMPLATES="$PREFIX/lib/vexa" "$BUILD_DIR/tests-bin/byx_old_tests" \
    --gtest_filter='*TheShippedTemplatesAreToothOutlines*' >"$WORK/templates.log" 2>&1 \
    || fail "the installed tooth templates: $(grep -m3 -E 'Failure|rror' "$WORK/templates.log" | tr '\n' ' ')"
else
  fail "no $BUILD_DIR/tests-bin/byx_old_tests to apply the installed tooth templates"
fi
# The menu entry's launcher makes the first archive, without which Byx ends at once.
smoke "" "" "$PREFIX/bin/vexa-byx"
[ -f "$HOME/Documents/tByx/Database/Data.mdb" ] || fail "vexa-byx made no archive"
# A Byx.ini that is a pipe is left to Byx, which sets it aside with its box; "--" ends the options,
# and the archive is made for the file after it. The archive maker's --help makes nothing.
rm -f "$XDG_CONFIG_HOME/TByx/Byx.ini"
mkfifo "$XDG_CONFIG_HOME/TByx/Byx.ini"
smoke "" "" "$PREFIX/bin/vexa-byx"
grep -q "^answered:" "$WORK/smoke.log" || fail "vexa-byx with a pipe as Byx.ini: Byx showed no box"
[ -p "$XDG_CONFIG_HOME/TByx/Byx.ini.unreadable" ] || fail "vexa-byx with a pipe as Byx.ini: the pipe was not set aside"
rm -rf "$HOME/Documents/tByx"
printf 'solid x\nendsolid x\n' >x.stl
smoke "" "" "$PREFIX/bin/vexa-byx" -- x.stl
[ -f "$HOME/Documents/tByx/Database/Data.mdb" ] || fail "vexa-byx -- x.stl made no archive"
"$PREFIX/lib/vexa/byx_make_archive" --help | grep -q "^usage: byx_make_archive" || fail "byx_make_archive --help printed no usage"
[ ! -e --help ] || fail "byx_make_archive --help made a folder"
smoke "" "" "$PREFIX/bin/suitelaunch"
smoke "" "" "$PREFIX/bin/suiteupdate"

# Installed from the package (its marker beside the programs, no backup folder): nothing is written
# into the program folder, the updater makes no backup folder and the planning program starts no
# update program (nor says it misses one).
touch "$PREFIX/lib/vexa/installed-from-package"
rmdir "$PREFIX/lib/vexa/OLD"
touch "$WORK/packaged-start"
logs="$HOME/Documents/Vexaplan/logs"
grep -qs "Update program not found" "$logs"/*.log || fail "the planning program's log has no line of its missing update program"
rm -f "$logs"/*.log
smoke "study" "" "$PREFIX/bin/vexaplan" "$WORK/files/study.vexa"
! grep -s "Update program" "$logs"/*.log || fail "the packaged planning program looked for its update program"
# Nor does it show the outdated-version box, whatever the year: the package manager owns its version.
! grep "^answered: VERSION" "$WORK/smoke.log" || fail "the packaged planning program said its version is outdated"
smoke "" "" "$PREFIX/bin/suiteupdate"
smoke "" "" "$PREFIX/bin/suitelaunch"
smoke "Vector calculator" "" "$PREFIX/bin/qerdan" "$WORK/files/plan.qerdan"
written="$(find "$PREFIX/lib/vexa" -newer "$WORK/packaged-start" | head -5)"
[ -z "$written" ] || fail "the packaged programs wrote into their folder: $written"

for entry in "$PREFIX"/share/applications/*.desktop; do
  problems="$(desktop-file-validate "$entry" 2>&1 || true)"
  [ -z "$problems" ] || fail "$problems"
done

# The entries and file types in the private data folder only, as a package puts them in /usr/share.
mkdir -p "$XDG_DATA_HOME/mime/packages" "$XDG_DATA_HOME/applications"
cp "$PREFIX"/share/mime/packages/*.xml "$XDG_DATA_HOME/mime/packages/"
# The system's own types beside them, as shared-mime-info gives them.
cp /usr/share/mime/packages/freedesktop.org.xml "$XDG_DATA_HOME/mime/packages/"
cp "$PREFIX"/share/applications/*.desktop "$XDG_DATA_HOME/applications/"
update-mime-database "$XDG_DATA_HOME/mime"
# The scanners' meshes open in the planning program too: STL and OBJ with the system's types (an
# STL also under its older names), PLY with the suite's own; Byx names its scans "Model3D.STL".
printf 'solid m\nendsolid m\n' >Model3D.STL
printf 'ply\nformat ascii 1.0\nend_header\n' >scan.ply
for type in model/x.stl-ascii model/x.stl-binary model/obj; do
  answer="$(xdg-mime query default "$type" || true)"
  [ "$answer" = vexaplan.desktop ] || fail "xdg-mime query default $type answered '$answer'"
done
for row in application/x-vexa-study:vexaplan:study.vexa application/x-vexa-laboratory-model:vexaplan:laboratory.qvr \
    application/x-vexa-laboratory-study:vexaplan:laboratory.qvs application/x-qerdan-project:vexa-qerdan:plan.qerdan \
    model/stl:vexaplan:Model3D.STL model/x-ply:vexaplan:scan.ply; do
  IFS=: read -r type entry file <<<"$row"
  answer="$(xdg-mime query default "$type" || true)"
  [ "$answer" = "$entry.desktop" ] || fail "xdg-mime query default $type answered '$answer'"
  [ -f "$file" ] || cp laboratory.qvr "$file"
  answer="$(xdg-mime query filetype "$WORK/files/$file" || true)"
  [ "$answer" = "$type" ] || fail "xdg-mime query filetype $file answered '$answer'"
done

# An OBJ opens in the planning program whichever type the system gives it: bookworm's shared-mime-info
# answers TGIF's for *.obj.
printf 'v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n' >scan.obj
type="$(xdg-mime query filetype "$WORK/files/scan.obj" || true)"
answer="$(xdg-mime query default "$type" || true)"
[ "$answer" = vexaplan.desktop ] || fail "xdg-mime query default $type (scan.obj) answered '$answer'"

if [ "$failures" -ne 0 ]; then
  echo "check-install: $failures failed" >&2
  exit 1
fi
echo "check-install: the installed programs, entries and file types are in order"
