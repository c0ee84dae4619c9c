#!/usr/bin/env bash
# Every catalogue of po/LINGUAS against the texts the sources mark: each holds
# every marked text, all translated, none fuzzy or obsolete, and msgfmt --check
# passes it (its header, and the placeholders of the qt-format texts). A
# catalogue that po/LINGUAS does not name would never be built in.
# Usage: catalogues_test.sh SOURCE_DIR
set -euo pipefail
root=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
entries() { grep -c '^msgid ' || true; }

"$root/scripts/update-pot.sh" "$tmp/kovarex.pot"
marked=$(entries <"$tmp/kovarex.pot")
# The header and the panels' captions at least: an extraction that finds
# nothing would pass every catalogue.
((marked > 10)) || fail "only $marked texts were found marked in the sources"

codes=$(sed 's/#.*//' "$root/po/LINGUAS" | xargs)
for po in "$root"/po/*.po; do
  code=$(basename "$po" .po)
  grep -qw "$code" <<<"$codes" || fail "po/$code.po is not listed in po/LINGUAS"
done
for code in $codes; do
  po=$root/po/$code.po
  [ -f "$po" ] || { fail "po/LINGUAS lists $code, but po/$code.po is missing"; continue; }
  msgfmt --check --check-format -o /dev/null "$po" 2>"$tmp/err" || fail "msgfmt --check po/$code.po: $(cat "$tmp/err")"
  [ -s "$tmp/err" ] && fail "msgfmt warns about po/$code.po: $(cat "$tmp/err")"
  msgcmp "$po" "$tmp/kovarex.pot" 2>"$tmp/err" ||
    fail "po/$code.po lacks marked texts: $(grep -v "this message is not used" "$tmp/err")"
  for kind in only-fuzzy untranslated only-obsolete; do
    n=$(msgattrib --$kind --no-wrap "$po" | entries)
    # The header alone is left when none is found.
    ((n <= 1)) || fail "po/$code.po has $((n - 1)) $kind text(s): $(msgattrib --$kind "$po" | grep '^msgid ' | sed -n 2p)"
  done
done

# The catalogues hold the same texts, the hand-added ones too.
first=""
for code in $codes; do
  [ -f "$root/po/$code.po" ] || continue
  msgattrib --no-wrap --no-obsolete "$root/po/$code.po" | grep '^msgid ' | LC_ALL=C sort >"$tmp/$code.ids"
  if [ -z "$first" ]; then
    first=$code
  elif ! diff -q "$tmp/$first.ids" "$tmp/$code.ids" >/dev/null; then
    fail "po/$code.po and po/$first.po hold different texts: $(diff "$tmp/$first.ids" "$tmp/$code.ids" | sed -n 2p)"
  fi
done

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "every catalogue holds the $((marked - 1)) marked texts"
