#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Catches a source file that does not name its licence: every tracked file
# that can hold a comment carries an SPDX line as its first line (its second
# after a shebang, an XML declaration or the Format line of Debian's
# copyright file). Skipped (exit 77) outside a git checkout.
# Usage: licence.sh <source folder>
set -euo pipefail
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "skipped: not a git checkout"; exit 77; }

status=0
while IFS= read -r -d '' f; do
  # Pictures, and files in which every line is data: word lists (a comment
  # would be an entry) and Debian's changelog and source format.
  case $f in
    *.png | *.bmp | examples/*.dta | debian/changelog | debian/source/format) continue ;;
  esac
  [ -e "$f" ] || continue # deleted, not yet committed
  licence=GPL-3.0-or-later
  # Software centres take AppStream metadata only under a permissive licence.
  case $f in *.metainfo.xml) licence=CC0-1.0 ;; esac
  top=$(head -n 2 -- "$f")
  [[ $top == *"SPDX-License-Identifier: $licence"* ]] ||
    { echo "$f: no 'SPDX-License-Identifier: $licence' at its top"; status=1; }
done < <(git ls-files -z)
exit "$status"
