#!/usr/bin/env bash
# Makes docs/screenshot.png from the real program: starts it on a virtual X display,
# paints a small map with real clicks and photographs the window.
# usage: scripts/screenshot.sh [SCALE [FILE]]
#   SCALE (default 1) shows the window as on a high-DPI screen, e.g. 1.5 for 150 %;
#   FILE (default docs/screenshot.png) is where the picture goes.
# With ORVANTA_WINDOWS=1 it photographs the Windows build under Wine instead (made by
# scripts/windows.sh), into docs/screenshot-windows.png by default.
set -euo pipefail
cd "$(dirname "$0")/.."
scale=${1:-1}
if [ "${ORVANTA_WINDOWS:-}" = 1 ]; then
    program=(build-windows/wine-run build-windows/orvanta.exe)
    out=${2:-docs/screenshot-windows.png}
else
    program=(build/app/orvanta)
    out=${2:-docs/screenshot.png}
fi

if [ "${3:-}" != --on-virtual-display ]; then
    scripts/setup.sh screenshot
    [ "${ORVANTA_WINDOWS:-}" = 1 ] || scripts/build.sh build
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$scale" "$out" --on-virtual-display
fi

QT_SCALE_FACTOR=$scale "${program[@]}" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name ' – Orvanta$' | head -1)
# The places below are pixels of the window at 100 %; the screen has scale times as many.
scaled() { awk -v at="$1" -v scale="$scale" 'BEGIN { printf "%d", at * scale + 0.5 }'; }
click() { xdotool mousemove --window "$window" "$(scaled "$1")" "$(scaled "$2")" click 1; sleep 0.1; }
cell() { click $((17 * $2 + 8)) $((88 + 16 * $1 + 8)); }
sleep 0.5

# Rock around the edge, a swamp in the middle, walls, and a field with ladybirds.
click 66 66
for i in 0 1 2 3 4 5 6 7 8 9; do cell 0 "$i"; cell 9 "$i"; done
click 45 66
for r in 4 5; do for c in 3 4 5 6; do cell "$r" "$c"; done; done
click 84 66
for r in 2 3 4 5 6 7; do cell "$r" 8; done
click 27 66
click 260 26
xdotool key Down
click 300 49
xdotool key ctrl+a 5
cell 7 2
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "wrote $out"
