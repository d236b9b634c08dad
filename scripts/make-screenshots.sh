#!/usr/bin/env bash
# Takes the software centres' screenshots (packaging/screenshots, named in packaging/metainfo) from
# the built programs: each starts on a fresh account on a private X server of 1600x900 with a window
# manager, its first start's questions answered with their defaults, and the screen is taken once
# its window is up. Run it after a change the pictures show, and commit them.
# Usage: scripts/make-screenshots.sh <build-dir>   (VEXA_SHOT_DISPLAY picks the display, :167)
# The build needs the handbook's picture taker: ZELK_TARGETS="handbook_pictures" scripts/build.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="$(cd "${1:?build folder}" && pwd)/bin"
SHOTS="$ROOT/packaging/screenshots"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/vexa-shots.XXXXXX")"
export DISPLAY="${VEXA_SHOT_DISPLAY:-:167}"
Xvfb "$DISPLAY" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$WORK"' EXIT
sleep 2
openbox >/dev/null 2>&1 &
mkdir -p "$SHOTS" "$WORK/files"
printf 'VX`\006' >"$WORK/files/study.vexa"
cp "$BIN/Qerdan.new" "$WORK/files/plan.qerdan"
sqlite3 "$WORK/files/plan.qerdan" "INSERT INTO Progetto (NomeProgetto, DataCreazione, DataUltimaModifica, Note, ScalaImmagine,
  VettoriScala, assi_centro_x, assi_centro_y, assi_rotazione) VALUES ('Upper arch', '', '', '', 1, 1, 0, 0, 0)"

# shoot <picture> <window title text> <program> [arguments...]
shoot() {
  local picture="$1" title="$2"
  shift 2
  local home="$WORK/home-$picture"
  # The older programs in English, as the metainfo describes them.
  mkdir -p "$home/.config/TByx"
  printf '[Opzioni]\r\nLingua=EN\r\n' >"$home/.config/TByx/Byx.ini"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=xcb "$@" >"$WORK/$picture.log" 2>&1 &
  local program=$!
  local window=""
  for _ in $(seq 1 120); do
    window="$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && break
    # A first start's question (the language, an outdated version) takes its default.
    xdotool key --clearmodifiers Return 2>/dev/null || true
    sleep 1
  done
  [ -n "$window" ] || { echo "make-screenshots: no window '$title' for $picture" >&2; kill "$program"; return 1; }
  xdotool windowactivate --sync "$window" key super+Up 2>/dev/null || true
  xdotool windowsize "$window" 1600 900 windowmove "$window" 0 0 2>/dev/null || true
  sleep 4
  import -window root "$SHOTS/$picture.png"
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  echo "make-screenshots: $SHOTS/$picture.png"
}
# A case at work: the crowned bite of the handbook's pictures (the picture taker writes a copy of it
# as a laboratory model file before it starts, and is stopped then), open in the six views.
bite="$WORK/files/bite.qvr"
scratch_before="$(ls -d /tmp/vexaplan-handbook-* 2>/dev/null || true)"
QT_QPA_PLATFORM=offscreen "$BIN/handbook_pictures" 1 "$WORK/handbook" "$bite" >"$WORK/handbook.log" 2>&1 &
taker=$!
size=0
for _ in $(seq 1 120); do
  sleep 1
  now="$(stat -c %s "$bite" 2>/dev/null || echo 0)"
  [ "$now" -gt 0 ] && [ "$now" = "$size" ] && break
  size="$now"
done
kill "$taker" 2>/dev/null || true
wait "$taker" 2>/dev/null || true
# Its scratch folder, which a stopped taker leaves.
for folder in /tmp/vexaplan-handbook-*; do
  grep -qxF "$folder" <<<"$scratch_before" || rm -rf "$folder"
done
[ -s "$bite" ] || { echo "make-screenshots: the picture taker wrote no case" >&2; exit 1; }
shoot vexaplan "bite" "$BIN/vexaplan" "$bite"
shoot qerdan "Vector calculator" "$BIN/qerdan" "$WORK/files/plan.qerdan"
VEXA_PROGRAM_FOLDER="$BIN" shoot byx "Archive" sh "$ROOT/packaging/bin/vexa-byx"
shoot suitelaunch "Suitelaunch" "$BIN/suitelaunch"
shoot suiteupdate "Automatic Update" "$BIN/suiteupdate"
