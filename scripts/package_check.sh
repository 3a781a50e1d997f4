#!/usr/bin/env bash
# package_check.sh BUILD_DIR: makes the Debian package in BUILD_DIR, lists it, unpacks it into a
# temporary folder and runs that copy headless for a few seconds, without IDLEMERGE_ASSETS and
# with its own XDG data folder. Leaves the first screen as BUILD_DIR/package-first-screen.png.
set -euo pipefail
build=$(cd "$1" && pwd)
rm -f "$build"/idlemerge_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/idlemerge_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"
for file in usr/bin/idlemerge usr/share/applications/idlemerge.desktop usr/share/metainfo/idlemerge.metainfo.xml \
            usr/share/icons/hicolor/64x64/apps/idlemerge.png usr/share/icons/hicolor/128x128/apps/idlemerge.png \
            usr/share/icons/hicolor/256x256/apps/idlemerge.png \
            usr/share/idlemerge/assets/DataTable/String_Data_Tbl.txt usr/share/idlemerge/assets/Settings/app_settings.json; do
  [ -f "$tmp/root/$file" ] || { echo "the package lacks $file" >&2; exit 1; }
done

game="$tmp/root/usr/bin/idlemerge"
"$game" --version
env -u IDLEMERGE_ASSETS XDG_DATA_HOME="$tmp/xdg" "$game" --headless --seconds 3 --step 0.0166667 \
  --screenshot-at "2:$tmp/first.png" >"$tmp/run.out" 2>&1 || { cat "$tmp/run.out" >&2; exit 1; }
log="$tmp/xdg/idlemerge/idlemerge.log"
grep -qF "assets from $tmp/root/usr/share/idlemerge/assets" "$log" || { echo "the unpacked game did not use its own assets" >&2; cat "$log" >&2; exit 1; }
grep -qF 'scene "Logo"' "$log" || { echo "the unpacked game did not reach the logo scene" >&2; cat "$log" >&2; exit 1; }
if grep -q '^\[error\]' "$log"; then echo "the unpacked game logged errors" >&2; cat "$log" >&2; exit 1; fi
[ -s "$tmp/first.png" ] || { echo "no screenshot of the first screen" >&2; exit 1; }
cp "$tmp/first.png" "$build/package-first-screen.png"
echo "package ok: $deb"
