#!/usr/bin/env bash
# Peak resident size of kovarex-scenario while it records the shaper mode as a
# GIF: 3000 frames at scale 1 and 600 frames at scale 3. A recording is
# written frame by frame, so neither figure should grow with the frame count.
# The budget is 80 MB (81920 kB) for each; a recording above it makes the
# script exit with status 1 after both have run.
# Usage: bench/scenario_memory.sh PROGRAM   (needs /usr/bin/time: apt-get install time)
set -euo pipefail
program=$1
limit_kb=81920
missed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

record() {
  local ticks=$1 scale=$2
  printf 'click Panel4\nclick Panel7\nrecord %s %s %s\n' "$work/r.gif" "$ticks" "$scale" >"$work/script.txt"
  /usr/bin/time -f '%M %e' -o "$work/time" "$program" "$work/script.txt"
  local kb seconds
  read -r kb seconds <"$work/time"
  local verdict=ok
  if [ "$kb" -gt "$limit_kb" ]; then verdict=MISSED; missed=1; fi
  echo "record F $ticks $scale: peak resident ${kb} kB (limit $limit_kb kB) $verdict, ${seconds} s, GIF $(stat -c %s "$work/r.gif") bytes"
}

record 3000 1
record 600 3
exit "$missed"
