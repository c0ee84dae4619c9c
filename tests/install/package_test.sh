#!/usr/bin/env bash
# Builds the Debian package with scripts/package.sh and checks it: lintian finds
# no error or warning, the dependencies were found by dpkg-shlibdeps, every file
# belongs to root, and its contents are exactly the install tree of the same
# build (stripped binaries included).
# Usage: package_test.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source_dir=$1
build=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

bash "$source_dir/scripts/package.sh" "$build" >"$work/package.log" 2>&1 || {
  tail -n 40 "$work/package.log"
  echo "FAIL: scripts/package.sh"
  exit 1
}
deb=$build/kovarex_${version}_amd64.deb
[ -f "$deb" ] || { echo "FAIL: $deb was not written"; exit 1; }

# Lintian's information tags are printed but do not fail.
lintian --display-info "$deb" 2>/dev/null | tee "$work/lintian" || true
grep -Eq '^[EW]: ' "$work/lintian" && fail "lintian reports errors or warnings"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6widgets6 libstdc++6; do
  [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

if dpkg-deb -c "$deb" | awk '$2 != "root/root"' | grep -q .; then
  fail "files not owned by root: $(dpkg-deb -c "$deb" | awk '$2 != "root/root"')"
fi

dpkg-deb -x "$deb" "$work/package"
DESTDIR="$work/installed" cmake --install "$build" --prefix /usr --strip >/dev/null
diff -r "$work/package" "$work/installed" || fail "the package's contents differ from the install tree"
file "$work/package/usr/bin/kovarex" | grep -q ', stripped' || fail "kovarex is not stripped"

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the package is clean and holds the install tree"
