#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and memory, measured from outside: each program is started
# under Xvfb and timed until its window is visible (the X server maps it)
# and until its first picture is there (the X server's first damage report
# on the window: the program has drawn into it), and its resident memory
# read from /proc. Zebrolin and the bare Qt program take turns, so that
# whatever else loads the machine weighs on both alike.
# Usage: bench/startup.sh [build-folder] [runs]
# ZEBROLIN_PROGRAM=path times that executable in Zebrolin's place (an
# older build, say) against the same bare program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
zebrolin=${ZEBROLIN_PROGRAM:-$build/app/zebrolin}
bare="$build/bench/bare_qt_window"
watcher="$build/bench/firstpaint"

. "$root/tools/start-xvfb.sh"
trap 'kill $xvfb ${WATCH_PID:-} 2>/dev/null || true' EXIT

log=$(mktemp)
results=$(mktemp -d)
# The watcher reports every window mapped and the first drawing on each;
# waiting on its reports instead of polling leaves both processors to the
# program being timed.
coproc WATCH { "$watcher"; }
read -r line <&"${WATCH[0]}"
[ "$line" = ready ] || { echo "the display watcher did not start" >&2; exit 1; }

# Waits for the watcher's next report of the given kind and sets `when` to
# its time (no subshell: it reads the watcher's pipe).
await() {
  local kind=$1 program=$2 what window time
  while :; do
    if ! read -r -t 20 what window time <&"${WATCH[0]}"; then
      echo "$(basename "$program") did not $kind:" >&2
      cat "$log" >&2
      return 1
    fi
    if [ "$what" = "$kind" ]; then
      when=$time
      return 0
    fi
  done
}

# Prints "ms-to-visible ms-to-first-paint resident-kB" for one start.
when=""
measure() {
  local program=$1 start pid visible painted rss line
  start=${EPOCHREALTIME/./}
  (cd "$root/examples" && exec "$program") >/dev/null 2>"$log" &
  pid=$!
  await map "$program" || { kill "$pid"; exit 1; }
  visible=$when
  await paint "$program" || { kill "$pid"; exit 1; }
  painted=$when
  sleep 0.3  # let the start settle before reading memory
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  # Let the window's end pass before the next start.
  while read -r -t 0.2 line <&"${WATCH[0]}"; do :; done
  awk -v a="$start" -v b="$visible" -v c="$painted" -v r="$rss" \
    'BEGIN { printf "%.1f %.1f %d\n", (b - a) / 1000, (c - a) / 1000, r }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { cut -d' ' -f"$1" "$results/$2" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

for _ in $(seq "$runs"); do
  measure "$zebrolin" >> "$results/zebrolin"
  measure "$bare" >> "$results/bare"
done

zv=$(column 1 zebrolin); zp=$(column 2 zebrolin); zm=$(column 3 zebrolin)
bv=$(column 1 bare); bp=$(column 2 bare); bm=$(column 3 bare)
echo "runs: $runs each, alternately"
echo "start to visible (median):     Zebrolin $zv ms, bare Qt $bv ms, ratio $(ratio "$zv" "$bv")"
echo "start to first paint (median): Zebrolin $zp ms, bare Qt $bp ms, ratio $(ratio "$zp" "$bp")"
echo "resident memory (median):      Zebrolin $((zm / 1024)) MB ($zm kB), bare Qt $((bm / 1024)) MB ($bm kB), difference $(( (zm - bm) / 1024 )) MB"
rm -rf "$results"

# Idle: with the window shown and no turn running, the program should use
# no processor time at all (no timer runs between turns).
(cd "$root/examples" && exec "$zebrolin") >/dev/null 2>"$log" &
pid=$!
sleep 1.5
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
before=$(cpu_ticks "$pid")
sleep 5
after=$(cpu_ticks "$pid")
kill "$pid"; wait "$pid" 2>/dev/null || true
echo "idle: Zebrolin used $((after - before)) clock ticks of processor time in 5 s (1 tick = 1/$(getconf CLK_TCK) s)"
