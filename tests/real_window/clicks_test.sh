#!/usr/bin/env bash
# Starts the program under Xvfb, clicks with xdotool as a user would and reads
# the screen back. The timer runs in real time here, so the checks poll the
# screen until the expected picture appears (or give up after a deadline).
set -euo pipefail
program=$1
source "$(dirname "$0")/start_window.sh" 1024x768x24

fail() { echo "FAIL: $*"; import -window root "$work/last.png" 2>/dev/null && cp "$work/last.png" /tmp/real_window_failure.png; exit 1; }

# Colour of one window pixel, as "r,g,b".
pixel() {
  import -window root -crop "1x1+$((origin_x + $1))+$((origin_y + $2))" -depth 8 txt:- 2>/dev/null |
    sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# Waits until window pixel x, y has the colour, for at most TRIES tenths of a
# second; says whether it came.
wait_pixel() {
  local x=$1 y=$2 want=$3
  for _ in $(seq "${TRIES:-100}"); do
    [ "$(pixel "$x" "$y")" = "$want" ] && return 0
    sleep 0.1
  done
  return 1
}

expect_pixel() {
  local x=$1 y=$2 want=$3 what=$4
  wait_pixel "$x" "$y" "$want" || fail "$what: pixel $x,$y is $(pixel "$x" "$y"), expected $want"
  echo "ok: $what"
}

click() {
  xdotool mousemove "$((origin_x + $1))" "$((origin_y + $2))" click 1
}

silver=192,192,192
face=240,240,240
yellow=255,255,128

expect_pixel 12 124 "$silver" "positive-pulse selector pressed at start"
expect_pixel 12 164 "$face" "negative-pulse selector raised at start"

click 53 172  # "záporný impuls"
expect_pixel 12 164 "$silver" "negative-pulse selector pressed after the click"
expect_pixel 12 124 "$face" "positive-pulse selector released"

click 56 44  # START
expect_pixel 31 36 "$silver" "START/STOP pressed while running"
expect_pixel 200 181 "$yellow" "T1 highlighted once the transient is over"

# Button3, captioned "1" at the upper place in this mode, switches T1 off. T1
# lights up at Phase 12, one tick before the button may act, so a press that
# lands in that tick changes nothing: press again until the switch shows.
switched=no
for _ in 1 2 3 4 5; do
  click 254 279
  if TRIES=10 wait_pixel 500 181 "$yellow"; then switched=yes; break; fi
done
[ "$switched" = yes ] || fail "the trigger button did not switch the flip-flop to T2"
echo "ok: T2 highlighted after the trigger"
expect_pixel 200 181 255,255,255 "T1 no longer highlighted"

click 56 44  # STOP
expect_pixel 500 181 255,255,255 "highlight gone after STOP"
expect_pixel 31 36 "$face" "START/STOP raised after STOP"

kill -0 "$app_pid" || fail "the program exited"
