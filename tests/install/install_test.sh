#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under /usr and checks the tree as
# a distribution would: every file in place and nothing else, the desktop entry
# (with its actions' command lines) and the AppStream data valid and translated, each icon as large as its folder says, both
# manual pages rendered without a warning, and one version everywhere.
# Usage: install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
here=$(dirname "$0")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
usr=$root/usr
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

# Every file in place, and no other.
if ! diff <(sort "$here/expected_files.txt") <(cd "$usr" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); then
  fail "the installed files differ from expected_files.txt (< expected, > installed)"
fi

desktop=$usr/share/applications/cz.kovarex.Kovarex.desktop
# Hints (such as an entry under two main categories, Education and Science)
# are advice; errors and warnings fail.
if ! out=$(desktop-file-validate "$desktop" 2>&1) || grep -Eq 'error:|warning:' <<<"$out"; then
  fail "desktop-file-validate: $out"
fi
[ -n "$out" ] && echo "desktop-file-validate: $out"
grep -qx 'Exec=kovarex' "$desktop" || fail "the desktop entry does not start kovarex"
grep -qx 'Icon=cz.kovarex.Kovarex' "$desktop" || fail "the desktop entry names another icon"
# English where no translation speaks the desktop's language, and every
# catalogue's language besides.
grep -qx 'Comment=See how a two-transistor flip-flop works: .*' "$desktop" || fail "the desktop entry's comment is not English"
for lang in cs $(sed 's/#.*//' "$here/../../po/LINGUAS" | grep -vx en); do
  grep -q "^Comment\[$lang\]=" "$desktop" || fail "the desktop entry has no comment in $lang"
  grep -q "<summary xml:lang=\"$lang\">" "$usr/share/metainfo/cz.kovarex.Kovarex.metainfo.xml" ||
    fail "the AppStream data has no summary in $lang"
done
# Each action's command line is one the installed program accepts: with --help
# added it answers without opening a window, and a mistake comes first.
grep -qx 'Exec=kovarex --fullscreen' "$desktop" || fail "the desktop entry has no full-screen action"
grep -qx 'Exec=kovarex --zoom 2' "$desktop" || fail "the desktop entry has no zoom 2x action"
while IFS= read -r exec; do
  read -ra words <<<"${exec#Exec=}"
  "$usr/bin/${words[0]}" "${words[@]:1}" --help >/dev/null 2>&1 || fail "the installed program refuses '${exec#Exec=}'"
done < <(grep '^Exec=' "$desktop")

# The AppStream data on its own and with the desktop entry and icons it names.
appstreamcli validate --no-net "$usr/share/metainfo/cz.kovarex.Kovarex.metainfo.xml" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$usr" || fail "appstreamcli validate-tree"

# Each icon has the size its folder names.
for icon in "$usr"/share/icons/hicolor/*/apps/cz.kovarex.Kovarex.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  size=$(file -b "$icon" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
  [ "$size" = "$folder" ] || fail "$icon is $size, not $folder"
done

# Both manual pages render without a warning (in a UTF-8 locale: they hold the
# Czech captions of the panels).
for page in "$usr"/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l $page failed"
  [ -z "$warnings" ] || fail "man -l $page: $warnings"
  zcat "$page" | grep -q "^\.TH .* \"Kovarex $version\"" || fail "$page is not marked with version $version"
done

# Both manual pages name every language of po/LINGUAS, as the programs take
# them: "en, sk, de or pl." after Czech, and the scenario's refusals list
# "(cs, en, sk, de, pl)".
read -ra others <<<"$(sed 's/#.*//' "$here/../../po/LINGUAS" | xargs)"
spoken=${others[-1]}
((${#others[@]} > 1)) && spoken="$(IFS=,; echo "${others[*]:0:${#others[@]}-1}" | sed 's/,/, /g') or $spoken"
listed="(cs, $(IFS=,; echo "${others[*]}" | sed 's/,/, /g'))"
rendered() { zcat "$1" | LC_ALL=C.UTF-8 MANWIDTH=1000 man -l - 2>/dev/null | col -b | tr -s ' \n' '  '; }
for page in "$usr"/share/man/man1/*.1.gz; do
  grep -qF "), $spoken." <<<"$(rendered "$page")" || fail "$page does not name the languages as '$spoken'"
done
grep -qF "$listed" <<<"$(rendered "$usr/share/man/man1/kovarex-scenario.1.gz")" ||
  fail "kovarex-scenario.1 does not list the languages as '$listed'"

# One version: what the program says, the AppStream release and the changelog.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/kovarex" --version) || fail "kovarex --version failed"
[ "$answer" = "kovarex $version" ] || fail "kovarex --version said '$answer'"
grep -q "<release version=\"$version\"" "$usr/share/metainfo/cz.kovarex.Kovarex.metainfo.xml" ||
  fail "the AppStream data has no release $version"
zcat "$usr/share/doc/kovarex/changelog.gz" | head -n 1 | grep -q "^kovarex ($version) " ||
  fail "the changelog does not start with version $version"

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the install tree is complete and valid"
