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
trap 'kill $xvfb 2>/dev/null || true' EXIT

now_ms() { date +%s%N | awk '{ printf "%.1f", $1 / 1000000 }'; }

# Prints "milliseconds-to-visible resident-kB" for one start.
measure() {
  local program=$1 title=$2 start pid visible rss
  start=$(now_ms)
  (cd "$root/examples" && exec "$program") >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do sleep 0.002; done
  visible=$(now_ms)
  sleep 0.3  # let the first paint settle before reading memory
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  awk -v a="$start" -v b="$visible" -v r="$rss" 'BEGIN { printf "%.1f %d\n", b - a, r }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > /tmp/startup-zebrolin.txt
: > /tmp/startup-bare.txt
for _ in $(seq "$runs"); do
  measure "$zebrolin" Zebrolin >> /tmp/startup-zebrolin.txt
  measure "$bare" Bare >> /tmp/startup-bare.txt
done

zt=$(cut -d' ' -f1 /tmp/startup-zebrolin.txt | median)
zm=$(cut -d' ' -f2 /tmp/startup-zebrolin.txt | median)
bt=$(cut -d' ' -f1 /tmp/startup-bare.txt | median)
bm=$(cut -d' ' -f2 /tmp/startup-bare.txt | median)
echo "runs: $runs each, alternately"
echo "start to visible (median): Zebrolin $zt ms, bare Qt $bt ms, ratio $(awk -v a="$zt" -v b="$bt" 'BEGIN { printf "%.2f", a / b }')"
echo "resident memory (median):  Zebrolin $((zm / 1024)) MB ($zm kB), bare Qt $((bm / 1024)) MB ($bm kB), difference $(( (zm - bm) / 1024 )) MB"
