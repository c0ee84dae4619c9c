#!/usr/bin/env bash
# Peak resident size of kovarex-scenario while it records the shaper mode as a
# GIF: 3000 frames at scale 1 and 600 frames at scale 3. A recording is
# written frame by frame, so neither figure should grow with the frame count.
# Usage: bench/scenario_memory.sh PROGRAM   (needs /usr/bin/time: apt-get install time)
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

record() {
  local ticks=$1 scale=$2
  printf 'click Panel4\nclick Panel7\nrecord %s %s %s\n' "$work/r.gif" "$ticks" "$scale" >"$work/script.txt"
  /usr/bin/time -f '%M %e' -o "$work/time" "$program" "$work/script.txt"
  local kb seconds
  read -r kb seconds <"$work/time"
  echo "record F $ticks $scale: peak resident ${kb} kB, ${seconds} s, GIF $(stat -c %s "$work/r.gif") bytes"
}

record 3000 1
record 600 3
