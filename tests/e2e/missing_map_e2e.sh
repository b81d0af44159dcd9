#!/usr/bin/env bash
# A game whose stage 2 map is gone, played in a real window under Xvfb: a saved game of
# stage 2 on HARD is loaded from the title, the game shows a message box naming the missing
# file, and after the player closes it the game ends with a failure status. A screenshot of
# the box is left in the output folder.
#
# Usage: missing_map_e2e.sh GAME_EXECUTABLE OUTPUT_DIR
set -euo pipefail

GAME_BIN=$(readlink -f "$1")
OUT=$(mkdir -p "$2" && readlink -f "$2")

source "$(dirname "$0")/e2e_common.sh"
e2e_enter_xvfb "$@"
e2e_scratch_game "$GAME_BIN"
printf '1\r\n' >"$WORK/Option/screen.dat"
printf '0\r\n' >"$WORK/Option/volumese.dat"
printf '0\r\n' >"$WORK/Option/volumemusic.dat"
# The maps of every stage but stage 2's normal map, which HARD plays.
game_dir=$(dirname "$GAME_BIN")
rm "$WORK/data_noenc"
cp -r "$(readlink -f "$game_dir/data_noenc")" "$WORK/data_noenc"
rm "$WORK/data_noenc/map/stage02/map.fmf"
# Save slot 1: stage 2 on HARD, new-game values (date, difficulty, stage, score, play time,
# hit points, the weapons, the area's values).
weapons="0 10 -1 -1 -1 -1 -1 -1 -1 0 0 0 0 0 0 0 0"
printf '2026 12 14 1 0 2 2 0 0 200 %s 0 0 200 %s 0 0\r\n' "$weapons" "$weapons" >"$WORK/Option/sav/save01.dat"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
(cd "$WORK" && exec ./gravel_titan 2>"$OUT/stderr.txt") &
GAME_PID=$!

WID=$(timeout 20 xdotool search --sync --onlyvisible --name '^GRAVEL_TITAN$' | head -n1) || fail "no game window"
xdotool windowfocus --sync "$WID" 2>/dev/null || true

step "the logo skipped, LOAD, slot 1"
sleep 0.5
press Return
settle 01_title 21
press Down Return   # LOAD
settle 02_load_list
press Down Return   # slot 1

step "the message box"
# The box's title is in the window list (xdotool's name search does not see it).
BOX=""
for _ in $(seq 60); do
  BOX=$(xwininfo -root -tree | awk '/"GRAVEL_TITAN - missing file"/ {print $1; exit}')
  [ -n "$BOX" ] && break
  sleep 0.5
done
[ -n "$BOX" ] || fail "no message box"
sleep 0.5
timeout 10 import -window root "$OUT/message_box.png" || fail "no screenshot of the box"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended without waiting for the player"
grep -q 'data_noenc/map/stage02/map.fmf' "$OUT/stderr.txt" || fail "the message does not name the file: $(cat "$OUT/stderr.txt")"

step "closed by the player, the game ends with a failure status"
xdotool windowfocus --sync "$BOX" 2>/dev/null || true
press Return
status=0
timeout 20 tail --pid="$GAME_PID" -f /dev/null || fail "the game did not end after the box closed"
wait "$GAME_PID" || status=$?
GAME_PID=""
[ "$status" -ne 0 ] || fail "the game ended with status 0"
echo "PASS: the box named the file, the game ended with status $status"
