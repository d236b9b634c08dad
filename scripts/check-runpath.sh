#!/usr/bin/env bash
# Every program and plug-in the build puts into bin/ searches only named folders for its libraries:
# an empty entry of its RUNPATH (or RPATH), or a relative one, is read by the loader as the folder the
# user starts it from, where any library lying there would run inside the program.
# Usage: scripts/check-runpath.sh <build-dir>
set -euo pipefail
BUILD_DIR="${1:?usage: check-runpath.sh <build-dir>}"
status=0
checked=0
while IFS= read -r -d '' file; do
  # ELF files only: the data beside the programs is left alone.
  [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = "177ELF" ] || continue
  checked=$((checked + 1))
  paths="$(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')"
  while IFS= read -r path; do
    [ -n "$path" ] || continue
    IFS=':' read -r -a entries <<<"$path:"
    # The trailing ":" added above keeps a trailing empty entry in the list; the last element is it.
    unset 'entries[${#entries[@]}-1]'
    for entry in "${entries[@]}"; do
      if [ -z "$entry" ]; then
        echo "$file: its search path \"$path\" has an empty entry" >&2
        status=1
        break
      elif [ "${entry:0:1}" != "/" ] && [ "${entry:0:7}" != "\$ORIGIN" ]; then
        echo "$file: its search path \"$path\" has the relative entry \"$entry\"" >&2
        status=1
        break
      fi
    done
  done <<<"$paths"
done < <(find "$BUILD_DIR/bin" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -print0)
if [ "$checked" -eq 0 ]; then
  echo "$BUILD_DIR/bin holds no program or plug-in to check" >&2
  exit 1
fi
exit $status
