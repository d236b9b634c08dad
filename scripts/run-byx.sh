#!/usr/bin/env bash
# Installs what is missing, builds the arch-diagram program, makes an empty patient archive at its
# default place when there is none (the documents folder's "tByx"), and starts Byx.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
ZELK_TARGETS="Byx byx_make_archive" "$ROOT/scripts/build.sh" "$ROOT/build" Release -DZELK_BUILD_TESTS=OFF -DZELK_BUILD_BENCH=OFF
DOCUMENTS="$(xdg-user-dir DOCUMENTS 2>/dev/null || true)"
[ -n "$DOCUMENTS" ] && [ "$DOCUMENTS" != "$HOME" ] || DOCUMENTS="$HOME/Documents"
ARCHIVE="$DOCUMENTS/tByx"
CONFIG="${XDG_CONFIG_HOME:-$HOME/.config}"
# Only the default archive is made; an archive named in Byx.ini is the user's own.
if ! grep -qs "^PathArchivi=..*" "$CONFIG/TByx/Byx.ini" && [ ! -f "$ARCHIVE/Database/Data.mdb" ]; then
  "$ROOT/build/bin/byx_make_archive" "$ARCHIVE"
fi
exec "$ROOT/build/bin/Byx" "$@"
