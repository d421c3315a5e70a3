#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zebrolin-liste's commands against a process that does nothing but start:
# `import` of a KVTML file with 1000 entries and `test` of a full 4096-byte
# word file, each timed over many runs beside `zebrolin-liste --version`.
# The runs take turns, so that a busy machine slows all of them alike.
# Usage: bench/liste.sh [build-folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-200}
liste="$build/liste/zebrolin-liste"
[ -x "$liste" ] || { echo "bench/liste.sh: $liste not built" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A KVTML file of 1000 entries in two languages.
{
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<kvtml version="2.0">\n'
  printf '<information><title>Benchmark</title></information>\n<identifiers>\n'
  printf '<identifier id="0"><name>Deutsch</name><locale>de</locale></identifier>\n'
  printf '<identifier id="1"><name>Englisch</name><locale>en</locale></identifier>\n</identifiers>\n<entries>\n'
  for k in $(seq 1000); do
    printf '<entry id="%d"><translation id="0"><text>das Wort Nummer %d</text></translation>' "$k" "$k"
    printf '<translation id="1"><text>word number %d</text></translation></entry>\n' "$k"
  done
  printf '</entries>\n</kvtml>\n'
} >"$work/liste.kvtml"
# A word file of exactly 4096 bytes: 64 records of 64 bytes.
for k in $(seq 64); do
  printf '\303\234bersetze ins Englische:|das Wort Nummer %03d#the word no. %03d\r\n' "$k" "$k"
done >"$work/voll.dta"
[ "$(stat -c %s "$work/voll.dta")" -eq 4096 ] || { echo "bench/liste.sh: voll.dta is not 4096 bytes" >&2; exit 2; }

names=(version test import)
commands=(
  "$liste --version"
  "$liste test $work/voll.dta"
  "$liste import $work/liste.kvtml -o $work/ziel.dta"
)
declare -a total=(0 0 0)
for ((r = 0; r < runs; r++)); do
  for i in 0 1 2; do
    start=${EPOCHREALTIME/./}
    ${commands[$i]} >/dev/null 2>&1 || [ $? -eq 1 ]
    end=${EPOCHREALTIME/./}
    total[$i]=$((total[i] + end - start))
  done
done

echo "zebrolin-liste, mean of $runs runs each (microseconds)"
base=$((total[0] / runs))
for i in 0 1 2; do
  mean=$((total[i] / runs))
  printf '  %-8s %7d   %+7d beyond --version\n' "${names[$i]}" "$mean" $((mean - base))
done
