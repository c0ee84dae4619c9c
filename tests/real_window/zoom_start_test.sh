#!/usr/bin/env bash
# Starts the program with --zoom 2 on an X server without a window manager, so
# that nothing activates its window, and reads the window's size at once: it
# opens twice as large, not at 1x with scroll bars.
set -euo pipefail
program=$1
program_options="--zoom 2"
source "$(dirname "$0")/start_window.sh" 1920x1080x24

eval "$(xdotool getwindowgeometry --shell "$window")"
if [ "$WIDTH" != 1292 ] || [ "$HEIGHT" != 824 ]; then
  echo "FAIL: --zoom 2 opened at ${WIDTH}x${HEIGHT}, expected 1292x824"
  exit 1
fi
echo "ok: --zoom 2 opens at 1292x824 from the first frame"
