#!/usr/bin/env bash
# Builds the Debian package, installs it with apt (which must find every
# dependency it names), starts the installed program headless, and removes
# the package again. Needs root; skipped (exit 77) otherwise.
# Usage: install.sh <build folder>
set -euo pipefail
build=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "skipped: installing a package needs root"; exit 77; }
if dpkg-query -W -f='${Status}' zebrolin 2>/dev/null | grep -q "install ok installed"; then
  echo "skipped: a zebrolin package is installed already; not touching it"; exit 77
fi

work=$(mktemp -d)
trap 'apt-get remove -y -q zebrolin >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(ls "$work"/zebrolin_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends

DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >/dev/null
for f in /usr/bin/zebrolin /usr/share/applications/zebrolin.desktop \
         /usr/share/icons/hicolor/32x32/apps/zebrolin.png /usr/share/icons/hicolor/scalable/apps/zebrolin.svg; do
  [ -e "$f" ] || { echo "not installed: $f"; exit 1; }
done

# Started headless, the installed program must still be running after two
# seconds: it found its libraries, platform plugin and resources.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 /usr/bin/zebrolin || status=$?
[ "$status" -eq 124 ] || { echo "the installed program ended early with status $status"; exit 1; }
echo "installed program started"
