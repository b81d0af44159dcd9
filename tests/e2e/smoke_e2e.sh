#!/usr/bin/env bash
# A short run of the real game in a real window under Xvfb, with real key and mouse input:
# the logo skipped, NEW GAME on EASY from the title, the stage 1 scene skipped, a few seconds
# of play (walking, a jump, the handgun fired), then the pause menu's RETURN to the logo and
# title, and ESCAPE there, which ends the game. Passes when every step changes the picture as it should
# and the game ends with status 0. A screenshot of every step is left in the output folder.
#
# Usage: smoke_e2e.sh GAME_EXECUTABLE OUTPUT_DIR
set -euo pipefail

GAME_BIN=$(readlink -f "$1")
OUT=$(mkdir -p "$2" && readlink -f "$2")

source "$(dirname "$0")/e2e_common.sh"
e2e_enter_xvfb "$@"
# The game runs in a 640x480 window and silent.
e2e_scratch_game "$GAME_BIN"
printf '1\r\n' >"$WORK/Option/screen.dat"
printf '0\r\n' >"$WORK/Option/volumese.dat"
printf '0\r\n' >"$WORK/Option/volumemusic.dat"

# The renderer is the game's own choice, as on a player's first start: under Xvfb the only
# OpenGL draws on the CPU, so the game has to pick SDL's software renderer itself.
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
export SDL_AUDIODRIVER=dummy
(cd "$WORK" && exec ./gravel_titan) &
GAME_PID=$!

WID=$(timeout 20 xdotool search --sync --onlyvisible --name '^GRAVEL_TITAN$' | head -n1) || fail "no game window"
xdotool windowfocus --sync "$WID" 2>/dev/null || true

fire() {
  for _ in $(seq "$1"); do
    xdotool mousedown 1 sleep 0.1 mouseup 1
    sleep 0.2
  done
}

step "logo"
sleep 0.5
shot 01_logo
press Return
step "title"
settle 02_title 21
(( $(lit 02_title) > 20 )) || fail "the title is dark"
press Return        # NEW GAME
sleep 0.4
press Return        # EASY
step "scene"
sleep 1.5
shot 03_scene
changed 02_title 03_scene 20000 "the game did not start"
press space         # skip the scene
step "stage 1"
sleep 2.5           # the stage loads; its sky and lights never hold still
shot 04_stage
changed 03_scene 04_stage 20000 "the stage did not open"
xdotool mousemove --window "$WID" 560 200
hold d 1.5
shot 05_walked
changed 04_stage 05_walked 5000 "the mech did not walk"
press space
sleep 0.3
shot 06_jump
fire 5
shot 07_fired
step "pause, back to the title, quit"
press Escape
sleep 0.5
shot 08_paused
changed 07_fired 08_paused 5000 "the pause menu did not open"
press Down Return   # RETURN on the short pause menu
settle 09_logo_again
press Return
settle 10_title_again 21
changed 09_logo_again 10_title_again 20000 "the title did not come back"
press Escape

for _ in $(seq 50); do
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end after ESCAPE at the title"
status=0
wait "$GAME_PID" || status=$?
GAME_PID=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "smoke run passed; screenshots in $OUT"
