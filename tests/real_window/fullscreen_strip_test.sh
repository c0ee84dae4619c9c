#!/usr/bin/env bash
# Starts the program full screen with the explanation, as a teacher's shortcut
# would (kovarex --explain --fullscreen --mode divider --run), on a real X
# server, and reads the screen: the strip's rule runs under the scene as wide
# as the scene at the fit, min(1920 / 633, 1080 / (377 + 55)) = 2.5, not at 1x
# in a corner, and no scroll bar stands at the right edge.
set -euo pipefail
program=$1
program_options="--explain --fullscreen --mode divider --run"
source "$(dirname "$0")/start_window.sh" 1920x1080x24
sleep 1
import -window root "$work/screen.png"

# Each row's share of the strip's rule colour: the widest row is the rule.
convert "$work/screen.png" -fill black +opaque '#a0a0a0' -fill white -opaque '#a0a0a0' -colorspace gray \
  -scale '1x1080!' -depth 16 txt:- |
  awk -F'[(),]' 'NR > 1 { v = $3 + 0; if (v > best) { best = v; row = NR - 2 } }
                 END { printf "%d %d\n", row, best / 65535 * 1920 + 0.5 }' >"$work/rule"
read -r rule_row rule_width <"$work/rule"
if [ "$rule_width" -lt 1570 ] || [ "$rule_width" -gt 1600 ]; then
  echo "FAIL: the strip's rule is ${rule_width} pixels wide at row ${rule_row}, expected about 1582 (the scene's width at 2.5)"
  exit 1
fi
# The scene at 2.5 fills the screen's first 942.5 rows, the strip the 137
# under it: the rule lies just below the scene, not at the screen's bottom.
if [ "$rule_row" -lt 940 ] || [ "$rule_row" -gt 948 ]; then
  echo "FAIL: the strip's rule lies at row ${rule_row}, expected just below the scene (row 943)"
  exit 1
fi
# A scroll bar would paint the right edge in the style's greys; the window's
# own white stands there.
edge=$(convert "$work/screen.png" -crop 1x1080+1919+0 +repage -unique-colors txt:- | tail -n +2 | wc -l)
if [ "$edge" -ne 1 ]; then
  echo "FAIL: the right edge of the screen holds ${edge} colours: a scroll bar stands there"
  exit 1
fi
echo "ok: full screen, the strip runs ${rule_width} pixels wide under the scene at row ${rule_row}, no scroll bar"
