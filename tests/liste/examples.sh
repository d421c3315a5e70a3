#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every example word file must be read by the game exactly as written.
# Usage: examples.sh <zebrolin-liste> <examples folder>
set -euo pipefail
liste=$1
shopt -s nullglob
files=("$2"/*.dta)
[ ${#files[@]} -gt 0 ] || { echo "no example word files in $2"; exit 1; }
exec "$liste" test "${files[@]}"
