#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Catches a program built without Debian's hardening: hardening-check must
# find it position-independent, stack-protected, fortified, with full RELRO
# and immediate binding, and its code must carry control-flow protection.
# hardening-check looks for the latter in the program's IBT/SHSTK note,
# which the linker writes only when every object has it; Debian 12's C
# start files (Scrt1.o, crti.o) have none, so no program of this release,
# Debian's own neither, gets the note. Built with -fcf-protection, the code
# begins its functions with endbr64 all the same: that is checked instead,
# as at least one endbr64 for every two returns (the start files alone
# bring two, whatever the program's size).
# Usage: hardened.sh PROGRAM...
set -euo pipefail
hardening-check --nocfprotection "$@" || { echo "hardening-check found a feature missing"; exit 1; }
for program in "$@"; do
  counts=$(objdump -d --no-show-raw-insn "$program" |
    awk '$2 == "endbr64" { e++ } $2 ~ /^ret/ { r++ } END { print e + 0, r + 0 }')
  read -r endbr returns <<<"$counts"
  [ $((endbr * 2)) -ge "$returns" ] ||
    { echo "$program: no control-flow protection ($endbr endbr64 for $returns returns)"; exit 1; }
done
