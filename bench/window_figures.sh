#!/usr/bin/env bash
# The game measured in a real window under Xvfb with SDL's software renderer drawing on the
# CPU (SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0), through gravel_probe:
#   start to the first presented frame (median of 7 starts),
#   CPU at the title over 20 s untouched, from its 300th frame (the intro is over),
#   CPU, frame intervals and peak memory over 10 s and 30 s of busy play (bench/busy_play.script),
#   measured from its 360th frame, when the menus are behind and the firing has begun.
# Each figure is printed with the load average of the machine when it was taken.
#   bench/window_figures.sh [game-dir]   (default build/game)
set -euo pipefail
cd "$(dirname "$0")/.."
GAME_DIR=$(readlink -f "${1:-build/game}")
if [ "${GT_FIGURES_INSIDE:-}" != 1 ]; then
  export GT_FIGURES_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
probe="$GAME_DIR/gravel_probe"
load() { cut -d' ' -f1-3 /proc/loadavg; }

echo "== start to the first presented frame (7 starts)"
times=()
for _ in 1 2 3 4 5 6 7; do
  out=$(GT_PROBE_LAUNCHED_NS=$(date +%s%N) "$probe" first-frame)
  times+=("$(echo "$out" | sed -n 's/.*after \([0-9.]*\) ms from launch/\1/p')")
done
printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' '
echo "ms; median $(printf '%s\n' "${times[@]}" | sort -n | sed -n 4p) ms  (load $(load))"

echo "== the title, untouched, 20 s"
"$probe" frames 1200 "" 300 | sed "s/\$/  (load $(load))/"

echo "== busy play, 10 s"
"$probe" frames 600 bench/busy_play.script 360 | sed "s/\$/  (load $(load))/"

echo "== busy play, 30 s, with /usr/bin/time"
/usr/bin/time -f "wall %e s  user %U s  sys %S s  max resident %M kB" "$probe" frames 1800 bench/busy_play.script 360 2>&1 |
  sed "s/\$/  (load $(load))/"
