#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, installs it with apt (which must find every
# dependency it names), starts the installed program headless, and purges
# the package and every package its install brought in, so the host ends as
# it began. Needs root; skipped (exit 77) otherwise.
# Usage: install.sh <build folder>
set -euo pipefail
build=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "skipped: installing a package needs root"; exit 77; }
if dpkg-query -W -f='${Status}' zebrolin 2>/dev/null | grep -q "install ok installed"; then
  echo "skipped: a zebrolin package is installed already; not touching it"; exit 77
fi

export DEBIAN_FRONTEND=noninteractive
# Waits for the package database rather than failing while another apt runs.
apt=(apt-get -y -q -o DPkg::Lock::Timeout=300)

# Packages in none of the given states, one a line, sorted.
packages_not() {
  dpkg-query -W -f='${binary:Package} ${db:Status-Status}\n' |
    awk -v not="$1" 'index(" " not " ", " " $2 " ") == 0 { print $1 }' | LC_ALL=C sort
}
installed() { packages_not "not-installed config-files"; }

work=$(mktemp -d)
before="$work/before"
installed >"$before"
installing=""
added=""
# Taken right after the install, so that packages others install later are
# not counted; after a failed install, whatever got in before the failure.
note_added() {
  if [ -n "$installing" ] && [ -z "$added" ]; then
    added=$(installed | LC_ALL=C comm -13 "$before" -)
  fi
}
cleanup() {
  local status=$? left
  note_added
  if [ -n "$added" ]; then
    # shellcheck disable=SC2086  # one package name a word
    "${apt[@]}" purge $added >/dev/null 2>&1 || true
    left=$(packages_not "not-installed" | LC_ALL=C comm -12 - <(echo "$added"))
    if [ -n "$left" ]; then
      echo "still on the host after the purge: ${left//$'\n'/ }" >&2
      status=1
    fi
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(ls "$work"/zebrolin_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends

installing=1
"${apt[@]}" install --no-install-recommends "$deb" >/dev/null
note_added
echo "brought in: $(echo "$added" | wc -l) packages"
for f in /usr/bin/zebrolin /usr/bin/zebrolin-liste /usr/share/applications/zebrolin.desktop \
         /usr/share/icons/hicolor/32x32/apps/zebrolin.png /usr/share/icons/hicolor/scalable/apps/zebrolin.svg \
         /usr/share/zebrolin/wortlisten/englisch.dta /usr/share/man/man1/zebrolin-liste.1.gz \
         /usr/share/metainfo/de.zebrolin.Zebrolin.metainfo.xml /usr/share/mime/packages/zebrolin.xml; do
  [ -e "$f" ] || { echo "not installed: $f"; exit 1; }
done

# The desktop knows a word file's type, by the installed type and the
# database the package's install brought up to date, and opens it with
# Zebrolin: asked as a file manager asks, through GLib.
printf 'p|w#a\r\n' >"$work/liste.dta"
type=$(gio info -a standard::content-type "$work/liste.dta" | sed -n 's/.*standard::content-type: //p')
[ "$type" = application/x-zebrolin-wortliste ] || { echo "a .dta file's type is '$type'"; exit 1; }
gio mime application/x-zebrolin-wortliste | grep -q 'zebrolin\.desktop' ||
  { echo "no application opens word files:"; gio mime application/x-zebrolin-wortliste; exit 1; }
echo "word files open with zebrolin.desktop"

# Started headless, the installed program must still be running after two
# seconds: it found its libraries, platform plugin and resources.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 /usr/bin/zebrolin || status=$?
[ "$status" -eq 124 ] || { echo "the installed program ended early with status $status"; exit 1; }
echo "installed program started"
