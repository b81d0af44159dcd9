#!/usr/bin/env bash
# Plays through the menus in a real window with real key and mouse input:
#   title, every CONFIG page (a key rebound, the SE volume raised with the mouse, a display
#   rebuild to 1024x768 and back), NEW GAME on NORMAL, the stage 1 scene skipped with JUMP,
#   a moment of play, the short pause menu and RETURN; then LOAD of a prepared stage 2 slot
#   with the mouse, the full pause menu, SAVE into slot 7, RETURN and QUIT.
# Checks: exit status 0, slot 7 holds the progress of the loaded slot, the settings files
# hold what the pages changed. Screenshots of every page are left in the output folder.
#
# Usage: menus_e2e.sh GAME_EXECUTABLE OUTPUT_DIR FIXTURES_DIR
# (the title and the paused game are recognised by parts of their golden images there)
set -euo pipefail

GAME_BIN=$(readlink -f "$1")
OUT=$(mkdir -p "$2" && readlink -f "$2")
FIXTURES=$(readlink -f "$3")
TITLE_REFERENCE=$FIXTURES/title_main.png

source "$(dirname "$0")/e2e_common.sh"
e2e_enter_xvfb "$@"
e2e_scratch_game "$GAME_BIN"
printf '1\r\n' >"$WORK/Option/screen.dat"       # a 640x480 window
printf '10\r\n' >"$WORK/Option/volumese.dat"
printf '0\r\n' >"$WORK/Option/volumemusic.dat"
# Stage 2 on NORMAL: score 12345, 6000 frames played, 180 hit points, the handgun and a
# rifle at level 2 with 321 rounds; the area began with 1000 points and full health.
LOADED_SLOT="2026 1 2 3 4 1 2 12345 6000 180 1 10 321 -1 -1 -1 -1 -1 -1 0 1 0 0 0 0 0 0 1000 500 200 0 10 -1 -1 -1 -1 -1 -1 -1 0 0 0 0 0 0 0 0 2345 5500"
printf '%s\r\n' "$LOADED_SLOT" >"$WORK/Option/sav/save03.dat"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
(cd "$WORK" && exec ./gravel_titan) &
GAME_PID=$!

WID=""
find_window() {
  WID=$(timeout 20 xdotool search --sync --onlyvisible --name '^GRAVEL_TITAN$' | head -n1) ||
    fail "no game window"
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
}

# Pointer moves in the game's 640x480 coordinates, whatever the window's size.
point() {
  local w
  w=$(xdotool getwindowgeometry "$WID" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
  xdotool mousemove --window "$WID" $(($1 * w / 640)) $(($2 * w / 640))
  sleep 0.15
}
click() {
  xdotool mousedown 1 sleep 0.12 mouseup 1
  sleep 0.15
}

shot() { timeout 10 import -window "$WID" "$OUT/$1.png"; }
# Pixels that differ between two screenshots.
differ() { /usr/bin/compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 >/dev/null | cut -d' ' -f1 || true; }
# Waits until the picture stops changing (intros and fades have settled; the spinning mouse
# pointer may still turn), then keeps it.
settle() {
  local name=$1 deadline=$((SECONDS + 20))
  timeout 10 import -window "$WID" "$WORK/a.png"
  while ((SECONDS < deadline)); do
    sleep 0.25
    timeout 10 import -window "$WID" "$WORK/b.png"
    if [ "$(differ "$WORK/a.png" "$WORK/b.png")" -lt 3000 ]; then
      cp "$WORK/b.png" "$OUT/$name.png"
      return 0
    fi
    mv "$WORK/b.png" "$WORK/a.png"
  done
  cp "$WORK/a.png" "$OUT/$name.png"
  echo "note: $name never settled" >&2
}
# Waits until the window shows the title as drawn by the golden test: the backdrop and the
# settled logo above the menu rows and above the pointer the menu puts at (320,240).
/usr/bin/convert "$TITLE_REFERENCE" -crop 640x200+0+0 +repage "$WORK/title_top.png"
wait_for_title() {
  local name=$1 deadline=$((SECONDS + 45))
  while ((SECONDS < deadline)); do
    timeout 10 import -window "$WID" "$OUT/$name.png"
    /usr/bin/convert "$OUT/$name.png" -crop 640x200+0+0 +repage "$WORK/top.png"
    if [ "$(differ "$WORK/title_top.png" "$WORK/top.png")" -lt 300 ]; then return 0; fi
    sleep 0.25
  done
  fail "the title did not appear ($name.png)"
}
# True when a region of a screenshot matches the same region of a golden image.
region_like() {
  local reference=$1 picture=$2 region=$3 limit=$4
  /usr/bin/convert "$reference" -crop "$region" +repage "$WORK/ref_region.png"
  /usr/bin/convert "$picture" -crop "$region" +repage "$WORK/shot_region.png"
  [ "$(differ "$WORK/ref_region.png" "$WORK/shot_region.png")" -lt "$limit" ]
}
geometry() { xdotool getwindowgeometry "$WID" | sed -n 's/.*Geometry: //p'; }
alive() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended early ($1)"; }

step "title"
find_window
wait_for_title title_main
alive title

step "CONFIG and its pages"
press Down Down Return
settle config
press Return
settle key_config
# PAUSE (third row up from the top, wrapping) takes the O key.
press Up Up Up o
press Down Down Return
press Down Return
settle mouse_config
press Up Return
press Down Down Return
settle pad_config
press Up Return
press Down Down Down Return
settle sound
# Three clicks on the right arrow of SE VOLUME with the mouse.
point 370 300
point 371 205
click
click
click
settle sound_after_clicks
press Down Down Return
press Up Up Return
settle display
# The right arrow of RESOLUTION, with the mouse: the display is rebuilt at 1024x768 and the
# menu comes back on this page.
point 300 100
point 460 240
click
sleep 1
find_window
settle display_1024
[ "$(geometry)" = "1024x768" ] || fail "the display was not rebuilt at 1024x768: $(geometry)"
point 300 100
point 460 240
click
sleep 1
find_window
settle display_640
[ "$(geometry)" = "640x480" ] || fail "the display was not rebuilt at 640x480: $(geometry)"
# RETURN of DISPLAY, then RETURN of CONFIG.
point 100 310
click
point 100 380
click
wait_for_title title_back_from_config
alive config

step "NEW GAME on NORMAL, scene skipped, play, pause, RETURN"
point 150 310
click
point 150 342
click
sleep 1.5
shot scene_stage1
press space
sleep 1
hold d 0.8
press space
sleep 0.5
shot play_stage1
point 100 40
press Escape
sleep 0.4
shot pause_stage1
# The status panel under the pause veil: the scene was skipped and the game is paused (an
# Escape in the scene would have gone to the title instead).
region_like "$FIXTURES/pause_menu.png" "$OUT/pause_stage1.png" 640x80+0+400 5000 ||
  fail "stage 1 is not paused in play (pause_stage1.png)"
# On stage 1 the second item is RETURN (a full menu would RESTART the stage here).
point 100 148
click
wait_for_title title_after_return
alive play

step "LOAD slot 3 with the mouse, play, pause, SAVE into slot 7"
point 150 342
click
sleep 0.4
point 300 140
point 300 245
settle load_list
click
sleep 2
shot play_stage2
point 100 40
press Escape
sleep 0.4
shot pause_stage2
# SAVE is the fourth item of the full menu; slot 7 the seventh row of the save list.
point 100 204
click
settle save_list
point 300 359
click
sleep 0.3
shot saved
sleep 1.5
[ -f "$WORK/Option/sav/save07.dat" ] || fail "slot 7 was not written"
point 100 40
point 100 260
click
wait_for_title title_after_save
alive save

step "QUIT"
point 150 406
click
for ((i = 0; i < 50; ++i)); do
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.2
done
set +e
wait "$GAME_PID"
STATUS=$?
set -e
GAME_PID=""
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"

step "files"
progress() { tr -d '\r\n' <"$1" | cut -d' ' -f6-; }
[ "$(progress "$WORK/Option/sav/save07.dat")" = "$(printf '%s' "$LOADED_SLOT" | cut -d' ' -f6-)" ] ||
  fail "slot 7 holds $(progress "$WORK/Option/sav/save07.dat"), not the loaded progress"
expect_setting() {
  local got
  got=$(tr -d '\r\n' <"$WORK/Option/$1.dat")
  [ "$got" = "$2" ] || fail "Option/$1.dat holds '$got', expected '$2'"
}
expect_setting volumese 13
expect_setting volumemusic 0
expect_setting screen 1
expect_setting mouse 5
expect_setting confKey17 24
expect_setting confKey4 57
echo "PASS (screenshots in $OUT)"
