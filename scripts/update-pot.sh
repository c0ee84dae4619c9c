#!/usr/bin/env bash
# Extracts the marked texts of the program into a gettext template: the C++
# of app/ (N_ marks a text, tr looks one up), the page's scripts (t), the
# desktop entry and the AppStream data. Translators start a new catalogue from
# it with msginit, and msgmerge brings a catalogue up to date with it.
# Usage: scripts/update-pot.sh [OUTPUT]   (default: po/kovarex.pot)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/po/kovarex.pot}
cd "$root"
version=$(sed -n 's/^set(KOVAREX_VERSION \([0-9.]*\))$/\1/p' cmake/release.cmake)
common=(--from-code=UTF-8 --add-comments=TRANSLATORS: --sort-by-file --package-name=kovarex
        --package-version="$version" --msgid-bugs-address=kovarex@kovarex.cz)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# --qt: %1 and %2 are the placeholders, so such texts carry the qt-format flag,
# which msgfmt --check holds the translations to.
find app -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$tmp/cpp"
xgettext "${common[@]}" --language=C++ --qt --keyword=N_ --keyword=tr -f "$tmp/cpp" -o "$tmp/cpp.pot"
find web/page -name '*.js' | LC_ALL=C sort >"$tmp/js"
xgettext "${common[@]}" --language=JavaScript --keyword=t -f "$tmp/js" -o "$tmp/js.pot"
xgettext "${common[@]}" data/*.desktop.in data/*.metainfo.xml.in -o "$tmp/data.pot"
# The built-in task sets' texts (data/tasks/, docs/tasks.md): the title, the
# prompts, hints and feedback, and both halves of a choice.
{
  printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
  for set in $(ls data/tasks/*.tasks | LC_ALL=C sort); do
    awk -v file="$set" '
      function entry(text) {
        gsub(/^[ \t]+|[ \t\r]+$/, "", text)
        if (text == "") return
        gsub(/\\/, "\\\\", text); gsub(/"/, "\\\"", text)
        printf "#: %s:%d\nmsgid \"%s\"\nmsgstr \"\"\n\n", file, NR, text
      }
      /^[ \t]*(set|prompt|hint|done|low|high|choice|right):/ {
        value = $0; sub(/^[^:]*:/, "", value)
        bar = index(value, "|")
        if (bar) { entry(substr(value, 1, bar - 1)); entry(substr(value, bar + 1)) } else entry(value)
      }' "$set"
  done
} >"$tmp/tasks.in"
msguniq --use-first --sort-by-file -o "$tmp/tasks.pot" "$tmp/tasks.in"
# A part that marks nothing writes no file.
msgcat --use-first --sort-by-file -o "$out" $(ls "$tmp"/*.pot)
