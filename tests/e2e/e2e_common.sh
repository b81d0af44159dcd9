# Shared by the end-to-end runs, which source it: the restart inside a virtual X server, a
# scratch copy of the game, and the key helpers.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
step() { echo "--- $*"; }

# Restarts the calling script inside Xvfb (a 1024x768 screen) unless it already runs there.
# Exits 77, which CTest reports as skipped, when a tool is missing; with GT_NO_SKIP=1 (see
# tests/support/skip.h) that is a failure.
#   e2e_enter_xvfb "$@"
e2e_enter_xvfb() {
  [ "${GT_E2E_INSIDE:-}" = 1 ] && return 0
  for tool in xvfb-run xdotool /usr/bin/import /usr/bin/compare /usr/bin/convert; do
    command -v "$tool" >/dev/null && continue
    [ "${GT_NO_SKIP:-}" = 1 ] && fail "$tool is missing, and GT_NO_SKIP=1 forbids skipping (scripts/install-deps installs it)"
    echo "SKIP: $tool is missing"
    exit 77
  done
  export GT_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
}

# The game writes Option/ beside its executable: a copy of it runs in the scratch folder
# $WORK with links to the content, and is stopped when the script ends. Sets WORK and
# GAME_PID (empty until the script starts the game).
#   e2e_scratch_game GAME_EXECUTABLE
e2e_scratch_game() {
  local game_dir
  game_dir=$(dirname "$1")
  WORK=$(mktemp -d)
  GAME_PID=""
  trap e2e_cleanup EXIT
  cp "$1" "$WORK/"
  for d in data data_noenc; do
    [ -e "$game_dir/$d" ] || fail "$game_dir/$d is missing (build the content first)"
    ln -s "$game_dir/$d" "$WORK/$d"
  done
  mkdir -p "$WORK/Option/sav"
}
e2e_cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
    kill "$GAME_PID"
    # A game waiting in a message box may not hear the first signal.
    timeout 5 tail --pid="$GAME_PID" -f /dev/null || kill -9 "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}

# A key held long enough for a game that samples once a frame and released well before it
# would repeat (16 frames). One xdotool process does both, so a busy machine cannot stretch
# the hold.
press() {
  for key in "$@"; do
    xdotool keydown "$key" sleep 0.12 keyup "$key"
    sleep 0.15
  done
}
hold() {
  xdotool keydown "$1" sleep "$2" keyup "$1"
  sleep 0.15
}

# Screenshots of the game window $WID into $OUT, and what the runs check on them.
shot() { timeout 10 import -window "$WID" "$OUT/$1.png" || fail "no screenshot of $1"; }
# Pixels that differ between two screenshots.
differ() { /usr/bin/compare -metric AE -fuzz 3% "$OUT/$1.png" "$OUT/$2.png" null: 2>&1 >/dev/null | cut -d' ' -f1 || true; }
changed() {
  local pixels
  pixels=$(differ "$1" "$2")
  [ "${pixels%.*}" -gt "$3" ] || fail "$2 looks like $1 ($pixels pixels differ): $4"
}
# The share of the picture that is not black, in percent.
lit() { /usr/bin/convert "$OUT/$1.png" -threshold 4% -format '%[fx:int(100*mean)]' info:; }
# Waits until the picture holds still for half a second (an intro or fade is over) and, when
# a share is given, until at least that percentage of it is lit: near black, a slow fade-in
# looks still to the comparison.
settle() {
  local name=$1 min_lit=${2:-0} deadline=$((SECONDS + 25))
  shot "$name"
  while ((SECONDS < deadline)); do
    sleep 0.5
    cp "$OUT/$name.png" "$WORK/before.png"
    shot "$name"
    local pixels
    pixels=$(/usr/bin/compare -metric AE -fuzz 3% "$WORK/before.png" "$OUT/$name.png" null: 2>&1 >/dev/null | cut -d' ' -f1 || true)
    [ "${pixels%.*}" -lt 2000 ] && (( $(lit "$name") >= min_lit )) && return 0
  done
  fail "$name never settled"
}
