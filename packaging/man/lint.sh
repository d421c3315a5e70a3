#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a manual page makes man or groff warn, or has no name line for
# whatis, as Debian's package checks would. Skipped (exit 77) where man-db or
# groff is missing. Usage: lint.sh PAGE.1
set -euo pipefail
page=$1
for tool in man groff lexgrog; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

status=0
from_man=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
  status=$?
from_groff=$(groff -man -ww -z "$page" 2>&1) || status=$?
for warnings in "$from_man" "$from_groff"; do
  [ -z "$warnings" ] || { echo "$warnings"; status=1; }
done
lexgrog "$page" >/dev/null || { echo "$page: no name line that whatis can read"; status=1; }
exit "$status"
