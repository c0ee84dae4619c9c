#!/usr/bin/env bash
# CPU of the animating window against a plain Qt program that repaints six
# small rectangles of a 633 x 377 picture every 100 ms (plain_repaint.cpp),
# side by side in one run, each under an X server of its own. The figure is the
# CPU (user + system, from /proc) of the program's own process; the X servers'
# CPU is printed beside it but not counted, as both programs send the server
# about the same small repaints.
# Exits non-zero when the window costs more than LIMIT times the plain program.
#
#   bench/window_cpu.sh KOVAREX PLAIN_REPAINT [SECONDS] [pulses|shaper] [FLOOR_REPAINT]
#
# Given FLOOR_REPAINT (floor_repaint.cpp), a third program runs beside them that
# repaints just the area Kovarex's ticks invalidate, from a ready picture: its
# figure is printed, not judged, and shows how much of the window's CPU is
# repainting the animation's changes and how much is Kovarex's own tick.
#
# pulses (the default) starts the positive pulses with Panel7, limit 1.0;
# shaper clicks Panel4 first, limit 1.3.
set -euo pipefail
kovarex=$1
plain=$2
seconds=${3:-60}
mode=${4:-pulses}
floor=${5:-}
case "$mode" in
  pulses) limit=1.0 ;;
  shaper) limit=1.3 ;;
  *) echo "mode is pulses or shaper, not $mode"; exit 2 ;;
esac

work=$(mktemp -d)
pids=()
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Starts an X server; prints its display number and records its pid in $work/$1.xpid.
start_x() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/$1.display" >/dev/null 2>&1 &
  echo $! >"$work/$1.xpid"
  for _ in $(seq 50); do [ -s "$work/$1.display" ] && break; sleep 0.1; done
  cat "$work/$1.display"
}

# Clock ticks of user and system time a process has used so far.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

kx_display=$(start_x kovarex); pids+=("$(cat "$work/kovarex.xpid")")
plain_display=$(start_x plain); pids+=("$(cat "$work/plain.xpid")")

DISPLAY=:$kx_display "$kovarex" 2>"$work/kovarex.err" &
kx_pid=$!; pids+=("$kx_pid")
DISPLAY=:$plain_display "$plain" 2>"$work/plain.err" &
plain_pid=$!; pids+=("$plain_pid")
if [ -n "$floor" ]; then
  floor_display=$(start_x floor); pids+=("$(cat "$work/floor.xpid")")
  DISPLAY=:$floor_display "$floor" "$mode" 2>"$work/floor.err" &
  floor_pid=$!; pids+=("$floor_pid")
  DISPLAY=:$floor_display xdotool search --sync --onlyvisible --name '^floor-repaint$' >/dev/null
fi

window=$(DISPLAY=:$kx_display xdotool search --sync --onlyvisible --name '^Kovarex$' | head -n 1)
DISPLAY=:$plain_display xdotool search --sync --onlyvisible --name '^plain-repaint$' >/dev/null
eval "$(DISPLAY=:$kx_display xdotool getwindowgeometry --shell "$window")"
click() { DISPLAY=:$kx_display xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }
if [ "$mode" = shaper ]; then click 53 292; fi  # Panel4
click 56 44                                     # Panel7: START

sleep 3  # past start-up and the first frames
kx0=$(cpu_ticks "$kx_pid"); plain0=$(cpu_ticks "$plain_pid")
floor0=$([ -n "$floor" ] && cpu_ticks "$floor_pid" || echo 0)
kxx0=$(cpu_ticks "$(cat "$work/kovarex.xpid")"); plainx0=$(cpu_ticks "$(cat "$work/plain.xpid")")
sleep "$seconds"
kx1=$(cpu_ticks "$kx_pid"); plain1=$(cpu_ticks "$plain_pid")
floor1=$([ -n "$floor" ] && cpu_ticks "$floor_pid" || echo 0)
kxx1=$(cpu_ticks "$(cat "$work/kovarex.xpid")"); plainx1=$(cpu_ticks "$(cat "$work/plain.xpid")")

hz=$(getconf CLK_TCK)
python3 - "$hz" "$seconds" "$limit" "$mode" $((kx1 - kx0)) $((plain1 - plain0)) $((kxx1 - kxx0)) $((plainx1 - plainx0)) "${floor:+$((floor1 - floor0))}" <<'PY'
import sys
hz, seconds, limit = int(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3])
mode = sys.argv[4]
kx, plain, kxx, plainx = (int(v) for v in sys.argv[5:9])
pct = lambda ticks: 100.0 * ticks / hz / seconds
ratio = kx / plain if plain else float('inf')
print(f"{mode}, {seconds:.0f} s: kovarex {pct(kx):.2f} % of a core, plain repaint {pct(plain):.2f} %, "
      f"ratio {ratio:.2f} (limit {limit}); X servers (not counted) {pct(kxx):.2f} % and {pct(plainx):.2f} %")
if sys.argv[9]:
    floor = int(sys.argv[9])
    print(f"floor repaint (not judged) {pct(floor):.2f} % of a core: "
          f"{floor / plain if plain else float('inf'):.2f} x the plain repaint; "
          f"kovarex {kx / floor if floor else float('inf'):.2f} x the floor")
sys.exit(0 if ratio <= limit else 1)
PY
