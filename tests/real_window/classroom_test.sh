#!/usr/bin/env bash
# The classroom tools in a real X server: a right-click opens the menu, Ctrl+C
# puts the picture on the clipboard for other programs (read back with xclip),
# Ctrl++ zooms the window and F11 fills the screen with the scene centred.
# With SHOTS set to a folder, the screenshots are kept there to be looked at.
set -euo pipefail
program=$1
command -v xclip >/dev/null || { echo "xclip is missing (the test command installs it)"; exit 1; }

# 1600 x 1000: the scene fits twice but not three times.
source "$(dirname "$0")/start_window.sh" 1600x1000x24

shot() {
  import -window root "$work/$1.png"
  if [ -n "${SHOTS:-}" ]; then cp "$work/$1.png" "$SHOTS/"; fi
}
fail() { echo "FAIL: $*"; shot failure; exit 1; }

# Colour of one screen pixel, as "r,g,b".
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

wait_for() {  # seconds*10, then a command that must succeed
  local tries=$1; shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}

white=255,255,255
sky=166,202,240
silver=192,192,192

# A right-click on the scene opens the menu at the pointer: where the scene is
# white, the menu's face appears.
menu_x=$((origin_x + 300)); menu_y=$((origin_y + 250))
[ "$(pixel $((menu_x + 60)) $((menu_y + 12)))" = "$white" ] || fail "the scene is not white where the menu will be"
xdotool mousemove "$menu_x" "$menu_y" click 3
wait_for 50 bash -c "[ \"\$(import -window root -crop 1x1+$((menu_x + 60))+$((menu_y + 12)) -depth 8 txt:- 2>/dev/null | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p')\" != $white ]" ||
  fail "no menu after the right-click"
shot menu
echo "ok: a right-click opens the menu"
xdotool key Escape
wait_for 50 bash -c "[ \"\$(import -window root -crop 1x1+$((menu_x + 60))+$((menu_y + 12)) -depth 8 txt:- 2>/dev/null | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p')\" = $white ]" ||
  fail "the menu did not close"

# Ctrl+C: the window's picture on the clipboard, as another program reads it.
xdotool key ctrl+c
wait_for 50 bash -c "xclip -selection clipboard -t image/png -o >'$work/clip.png' 2>/dev/null && [ -s '$work/clip.png' ]" ||
  fail "nothing on the clipboard after Ctrl+C"
[ "$(identify -format %wx%h "$work/clip.png")" = 633x377 ] || fail "the clipboard picture is $(identify -format %wx%h "$work/clip.png")"
import -window root -crop "633x377+$origin_x+$origin_y" "$work/screen.png"
differing=$(compare -metric AE "$work/clip.png" "$work/screen.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the clipboard picture differs from the screen in $differing pixels"
echo "ok: Ctrl+C copies the picture shown (read back with xclip)"

# Ctrl++: the whole window at 2x.
xdotool key ctrl+plus
wait_for 50 bash -c "xdotool getwindowgeometry '$window' | grep -q 'Geometry: 1292x824'" ||
  fail "Ctrl++ did not double the window: $(xdotool getwindowgeometry "$window" | tail -n 1)"
# The window may take its new size before its new picture reaches the screen.
wait_for 50 bash -c "[ \"\$(import -window root -crop 1x1+$((origin_x + 2 * 12))+$((origin_y + 2 * 124)) -depth 8 txt:- 2>/dev/null | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p')\" = $silver ]" ||
  fail "the pressed selector is not at twice its place"
shot zoom2
echo "ok: Ctrl++ shows the window at 2x"
xdotool key ctrl+0
wait_for 50 bash -c "xdotool getwindowgeometry '$window' | grep -q 'Geometry: 646x412'" || fail "Ctrl+0 did not go back to 1x"

# F11: full screen at the largest factor that fits (1600 / 633 = 2.53 here),
# the scene centred between white margins above and below.
at() { awk -v v="$1" 'BEGIN { printf "%d", v * 1600 / 633 + 0.5 }'; }
xdotool key F11
wait_for 50 bash -c "xdotool getwindowgeometry '$window' | grep -q 'Geometry: 1600x1000'" ||
  fail "F11 did not fill the screen: $(xdotool getwindowgeometry "$window" | tail -n 1)"
left=0; top=$(((1000 - $(at 377)) / 2))
wait_for 50 bash -c "[ \"\$(import -window root -crop 1x1+$((left + $(at 12)))+$((top + $(at 124))) -depth 8 txt:- 2>/dev/null | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p')\" = $silver ]" ||
  fail "the pressed selector is not where the centred scene puts it"
[ "$(pixel $((left + $(at 56))) $((top + $(at 80))))" = "$sky" ] || fail "the column is not where the centred scene puts it"
[ "$(pixel 100 $((top - 3)))" = "$white" ] || fail "above the centred scene is not white"
shot fullscreen
echo "ok: F11 fills the screen with the scene at the largest factor that fits, centred"
xdotool key F11
wait_for 50 bash -c "xdotool getwindowgeometry '$window' | grep -q 'Geometry: 646x412'" || fail "F11 again did not give the window back"

kill -0 "$app_pid" || fail "the program exited"
