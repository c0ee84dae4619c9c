#!/usr/bin/env bash
# Size of the GIF that kovarex-scenario's `record` writes for 100 ticks at
# scale 1, positive pulses and the shaper. Each frame after the first carries
# only the rectangle around what changed; whole frames gave about 1.45 MB for
# either mode, and the budget is 40 % of that, 580,000 bytes. Exits with
# status 1 after both have run when one is larger. (That the frames decode to
# the pictures of their states is checked by the scenario tests.)
# Usage: bench/record_size.sh PROGRAM
set -euo pipefail
program=$1
limit=580000
missed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

record() {  # name, clicks before START...
  local name=$1
  shift
  : >"$work/script.txt"
  for panel in "$@" Panel7; do echo "click $panel" >>"$work/script.txt"; done
  echo "record $work/$name.gif 100" >>"$work/script.txt"
  "$program" "$work/script.txt" >/dev/null
  local bytes
  bytes=$(stat -c %s "$work/$name.gif")
  local verdict=ok
  if [ "$bytes" -gt "$limit" ]; then verdict=MISSED; missed=1; fi
  printf '%-16s record of 100 ticks at 1x: %8d bytes (limit %d) %s\n' "$name" "$bytes" "$limit" "$verdict"
}

record positive-pulses
record shaper Panel4
exit "$missed"
