#!/usr/bin/env bash
# The content generators timed as whole processes (wall clock, CPU, peak memory), with the
# load average of the machine at each figure:
#   - assetgen, a full run into an empty directory (every picture, sound, track and text),
#   - assetgen again over what it just wrote,
#   - mapc compiling every stage source,
#   - the build's content and maps targets when nothing changed (what a rebuild pays).
#   bench/content_times.sh [build-dir]   (default build; its tools must be built)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
load() { cut -d' ' -f1-3 /proc/loadavg; }
timed() {
  local label=$1
  shift
  local before
  before=$(load)
  /usr/bin/time -f "%e s wall  %U s user  %S s sys  %M kB peak" "$@" >/dev/null 2>"$OUT/time.txt" ||
    { cat "$OUT/time.txt"; exit 1; }
  echo "$label: $(tail -1 "$OUT/time.txt")  (load before $before)"
}

timed "assetgen, full run into an empty directory" \
  "$BUILD/tools/assetgen/assetgen" --manifest content/manifest --source . --out "$OUT/game" \
  --contact-sheet "$OUT/contact_sheet.png"
timed "assetgen, again over its own output" \
  "$BUILD/tools/assetgen/assetgen" --manifest content/manifest --source . --out "$OUT/game" \
  --contact-sheet "$OUT/contact_sheet.png"
timed "mapc, every stage" \
  "$BUILD/tools/mapc/mapc" --layouts content/tiles --out "$OUT/game" --stamp "$OUT/maps.stamp" content/stages
timed "content and maps targets, nothing changed" cmake --build "$BUILD" --target content maps
