#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the committed sources (with what is changed
# but not yet committed), as Debian builds it, checks it with lintian and
# hardening-check, installs it with apt (which must find every dependency it
# names), checks that the desktop opens word lists with it, starts the
# installed program headless, and purges the package and every package its
# install brought in, so the host ends as it began. Needs root; skipped
# (exit 77) otherwise.
# Usage: install.sh <source folder>
set -euo pipefail
src=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "skipped: installing a package needs root"; exit 77; }
status=$(dpkg-query -W -f='${Status}' zebrolin 2>/dev/null || true)
if [ "$status" = "install ok installed" ]; then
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

# A clean tree of the tracked files as they are now: what a fresh clone
# holds, plus changes not yet committed.
mkdir "$work/zebrolin"
rev=$(git -C "$src" stash create)
git -C "$src" archive "${rev:-HEAD}" | tar -x -C "$work/zebrolin"

start=$SECONDS
(cd "$work/zebrolin" && dpkg-buildpackage -b -us -uc -Jauto >"$work/build.log" 2>&1) ||
  { tail -n 40 "$work/build.log"; echo "dpkg-buildpackage failed"; exit 1; }
echo "dpkg-buildpackage took $((SECONDS - start)) s"
deb=$(ls "$work"/zebrolin_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends

# Debian's own checks: no lintian error or warning on the package and its
# debug symbols; every hardening feature in both programs.
lintian --fail-on error,warning --info "$work"/zebrolin_*.changes || { echo "lintian found errors or warnings"; exit 1; }
dpkg-deb -x "$deb" "$work/root"
"$(dirname "$0")/hardened.sh" "$work/root/usr/bin/zebrolin" "$work/root/usr/bin/zebrolin-liste"

installing=1
"${apt[@]}" install --no-install-recommends "$deb" >/dev/null
note_added
echo "brought in: $(echo "$added" | wc -l) packages"
for f in /usr/bin/zebrolin /usr/bin/zebrolin-liste /usr/share/applications/zebrolin.desktop \
         /usr/share/icons/hicolor/32x32/apps/zebrolin.png /usr/share/icons/hicolor/scalable/apps/zebrolin.svg \
         /usr/share/zebrolin/wortlisten/englisch.dta /usr/share/man/man1/zebrolin-liste.1.gz \
         /usr/share/metainfo/de.zebrolin.zebrolin.metainfo.xml /usr/share/mime/packages/zebrolin.xml \
         /usr/share/doc/zebrolin/copyright /usr/share/doc/zebrolin/changelog.gz; do
  [ -e "$f" ] || { echo "not installed: $f"; exit 1; }
done
# dh_compress compresses a document once it passes 4 KiB.
[ -e /usr/share/doc/zebrolin/LIESMICH.md ] || [ -e /usr/share/doc/zebrolin/LIESMICH.md.gz ] ||
  { echo "not installed: /usr/share/doc/zebrolin/LIESMICH.md"; exit 1; }

# The desktop knows a word file's type, by the installed type and the
# database the package's install brought up to date, and opens it with
# Zebrolin: asked as a file manager asks, through GLib. Other programs
# registered for text (editors) are listed too, so the whole answer is read
# and then matched.
export LC_ALL=C.UTF-8
printf 'p|w#a\r\n' >"$work/liste.dta"
info=$(gio info -a standard::content-type "$work/liste.dta")
[[ $info =~ $'\n'"  standard::content-type: application/x-zebrolin-wortliste"($'\n'|$) ]] ||
  { echo "a .dta file's type is not application/x-zebrolin-wortliste:"; echo "$info"; exit 1; }
apps=$(gio mime application/x-zebrolin-wortliste)
[[ $apps =~ ^Default\ application\ for\ [^$'\n']*:\ zebrolin\.desktop($'\n'|$) ]] ||
  { echo "Zebrolin does not open word files by default:"; echo "$apps"; exit 1; }
echo "word files open with zebrolin.desktop by default"
for type in application/x-kvtml text/csv; do
  apps=$(gio mime "$type")
  [[ $apps =~ $'\n\t'zebrolin\.desktop($'\n'|$) ]] ||
    { echo "Zebrolin is not offered for $type:"; echo "$apps"; exit 1; }
done
echo "Zebrolin is offered for KVTML and CSV files"

# Started headless, the installed program must still be running after two
# seconds: it found its libraries, platform plugin and resources.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 /usr/bin/zebrolin || status=$?
[ "$status" -eq 124 ] || { echo "the installed program ended early with status $status"; exit 1; }
echo "installed program started"
