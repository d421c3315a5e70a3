#!/usr/bin/env bash
# Start-up time and memory, measured from outside: each program is started
# under Xvfb, timed until its window is visible, and its resident memory
# read from /proc. Zebrolin and the bare Qt program take turns.
# Usage: bench/startup.sh [build-folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
zebrolin="$build/app/zebrolin"
bare="$build/bench/bare_qt_window"

. "$root/tools/start-xvfb.sh"
trap 'kill $xvfb ${XEV_PID:-} 2>/dev/null || true' EXIT

log=$(mktemp)
# The X server reports every window it maps; waiting on that report
# instead of polling leaves both processors to the program being timed.
coproc XEV { stdbuf -oL xev -root -event substructure; }

# Prints "milliseconds-to-visible resident-kB" for one start.
measure() {
  local program=$1 start pid visible rss line
  start=${EPOCHREALTIME/./}
  (cd "$root/examples" && exec "$program") >/dev/null 2>"$log" &
  pid=$!
  while :; do
    if ! read -r -t 20 line <&"${XEV[0]}"; then
      echo "$(basename "$program") did not show its window:" >&2
      cat "$log" >&2
      kill "$pid" 2>/dev/null
      exit 1
    fi
    case $line in MapNotify*) break ;; esac
  done
  visible=${EPOCHREALTIME/./}
  sleep 0.3  # let the first paint settle before reading memory
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  # Let the unmapping of the window pass before the next start.
  while read -r -t 0.2 line <&"${XEV[0]}"; do :; done
  awk -v a="$start" -v b="$visible" -v r="$rss" 'BEGIN { printf "%.1f %d\n", (b - a) / 1000, r }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > /tmp/startup-zebrolin.txt
: > /tmp/startup-bare.txt
for _ in $(seq "$runs"); do
  measure "$zebrolin" >> /tmp/startup-zebrolin.txt
  measure "$bare" >> /tmp/startup-bare.txt
done

zt=$(cut -d' ' -f1 /tmp/startup-zebrolin.txt | median)
zm=$(cut -d' ' -f2 /tmp/startup-zebrolin.txt | median)
bt=$(cut -d' ' -f1 /tmp/startup-bare.txt | median)
bm=$(cut -d' ' -f2 /tmp/startup-bare.txt | median)
echo "runs: $runs each, alternately"
echo "start to visible (median): Zebrolin $zt ms, bare Qt $bt ms, ratio $(awk -v a="$zt" -v b="$bt" 'BEGIN { printf "%.2f", a / b }')"
echo "resident memory (median):  Zebrolin $((zm / 1024)) MB ($zm kB), bare Qt $((bm / 1024)) MB ($bm kB), difference $(( (zm - bm) / 1024 )) MB"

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
