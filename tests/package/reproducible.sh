#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from the same sources, in two folders of
# different names, and fails unless both builds give byte-identical .deb
# and .ddeb files (the program and its debug symbols). Dates come from
# debian/changelog, through SOURCE_DATE_EPOCH as dpkg-buildpackage sets it.
# Takes two package builds; ./test leaves it out.
# Usage: tests/package/reproducible.sh [source folder]
set -euo pipefail
src=$(realpath "${1:-$(dirname "$0")/../..}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What a fresh clone holds, plus changes not yet committed.
rev=$(git -C "$src" stash create)
for tree in first second-build; do
  mkdir -p "$work/$tree/zebrolin"
  git -C "$src" archive "${rev:-HEAD}" | tar -x -C "$work/$tree/zebrolin"
  echo "building in $work/$tree"
  (cd "$work/$tree/zebrolin" && dpkg-buildpackage -b -us -uc -Jauto >"$work/$tree/build.log" 2>&1) ||
    { tail -n 40 "$work/$tree/build.log"; echo "dpkg-buildpackage failed"; exit 1; }
done

status=0
count=0
for deb in "$work"/first/*.deb "$work"/first/*.ddeb; do
  [ -e "$deb" ] || continue
  name=$(basename "$deb")
  count=$((count + 1))
  if cmp -s "$deb" "$work/second-build/$name"; then
    echo "identical: $name ($(sha256sum <"$deb" | cut -d' ' -f1))"
  else
    echo "differs: $name"
    status=1
  fi
done
[ "$count" -gt 0 ] || { echo "no package was built"; exit 1; }
exit "$status"
