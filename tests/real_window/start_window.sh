# Sourced by the real-window tests: makes the scratch folder "$work", starts an
# X server of the size "$1" and the program "$program" on it (with the words
# of "$program_options", when set), waits for its
# window and sets origin_x and origin_y to the window's top-left corner. Both
# processes and the folder go when the test ends.
work=$(mktemp -d)
cleanup() {
  kill "${app_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

# Czech whatever the tester's locale, as the pictures and captions checked expect.
# shellcheck disable=SC2086 # the options are words
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C "$program" ${program_options:-} 2>"$work/stderr" &
app_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Kovarex$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
origin_x=$X
origin_y=$Y
