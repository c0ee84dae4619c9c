#!/usr/bin/env bash
# Runs the real window under Xvfb, clicks START with xdotool and lets it animate.
# Reports resident memory after the first minute and at the end, and the CPU the
# program used in between. Usage: bench/soak.sh PROGRAM [SECONDS] [MODE_X MODE_Y]
set -euo pipefail
program=$1
seconds=${2:-600}
work=$(mktemp -d)
cleanup() { kill "${app_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
"$program" &
app_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Kovarex$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
if [ $# -ge 4 ]; then xdotool mousemove $((X + $3)) $((Y + $4)) click 1; sleep 0.5; fi
xdotool mousemove $((X + 56)) $((Y + 44)) click 1  # START

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$app_pid/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }

sleep 60
rss_start=$(rss_kb)
cpu_start=$(cpu_ticks)
sleep $((seconds - 60))
rss_end=$(rss_kb)
cpu_end=$(cpu_ticks)
hz=$(getconf CLK_TCK)
elapsed=$((seconds - 60))
echo "resident after 1 min: ${rss_start} kB; after ${seconds} s: ${rss_end} kB; growth $((rss_end - rss_start)) kB"
awk -v t=$((cpu_end - cpu_start)) -v hz="$hz" -v s="$elapsed" \
  'BEGIN { printf "CPU from minute 1 to the end: %.2f s of %d s = %.2f %% of one core\n", t / hz, s, 100 * t / hz / s }'
