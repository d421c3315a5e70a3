#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Zebrolin on a Wayland display with no X server (weston, headless):
# its main window must come on the screen titled "Zebrolin" with a fixed
# size, and the program must end quietly when the session ends it (SIGTERM).
# Usage: wayland.sh <zebrolin executable> <examples folder> <folder for screenshots>
set -euo pipefail
program=$(realpath "$1")
examples=$(realpath "$2")
mkdir -p "$3"
shots=$(realpath "$3")

. "$(dirname "$0")/../../tools/start-weston.sh"
pid=
errors=$weston_dir/zebrolin.err
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  stop_weston
}
trap cleanup EXIT
# Saves what weston shows as $shots/<name>.
screenshot() {
  local dir
  dir=$(mktemp -d -p "$weston_dir")
  (cd "$dir" && timeout 10 weston-screenshooter >/dev/null 2>&1) && mv "$dir"/*.png "$shots/$1" 2>/dev/null
}
fail() {
  echo "FAILED: $*" >&2
  if [ -s "$errors" ]; then
    echo "the program's stderr:" >&2
    sed 's/^/  /' "$errors" >&2
  fi
  if ! kill -0 "$weston" 2>/dev/null; then
    echo "weston has ended; its last words:" >&2
    { cat "$weston_dir/weston.out"; grep -v '\]\[proto\]' "$weston_log" | tail -n 20; } | sed 's/^/  /' >&2
  fi
  screenshot wayland-failure.png && echo "screenshot: $shots/wayland-failure.png" >&2
  exit 1
}

# Weston logs each message as "[time][proto] client 0x… rq|ev object@id.message(arguments)".
# Prints the given client's messages as "rq|ev object@id.message(arguments)".
# Whatever reads them reads to the end: with pipefail, a reader that stops at
# the first match would make the pipeline fail whenever sed still had lines.
messages() {
  sed -n "s/^\[[^]]*\]\[proto\] client $1 \(rq\|ev\) /\1 /p" "$weston_log"
}
# The program's main window is the first xdg toplevel any client makes: the
# shell's own helpers make none. Sets client, toplevel (its id) and surface
# (the id of its wl_surface) once it exists.
find_toplevel() {
  local line xdg
  line=$(grep -m 1 -E '\]\[proto\] client 0x[0-9a-f]+ rq xdg_surface@[0-9]+\.get_toplevel\(' "$weston_log") || return 1
  [[ $line =~ client\ (0x[0-9a-f]+)\ rq\ xdg_surface@([0-9]+)\.get_toplevel\(new\ id\ xdg_toplevel@([0-9]+)\) ]] || return 1
  client=${BASH_REMATCH[1]}
  xdg=${BASH_REMATCH[2]}
  toplevel=${BASH_REMATCH[3]}
  surface=$(messages "$client" | sed -n "s/^rq xdg_wm_base@[0-9]*\.get_xdg_surface(new id xdg_surface@$xdg, wl_surface@\([0-9]*\))$/\1/p")
  surface=${surface%%$'\n'*}
  [ -n "$surface" ]
}
# The arguments of the last request of this name to the main window.
last_request() {
  messages "$client" | sed -n "s/^rq xdg_toplevel@$toplevel\.$1(\(.*\))$/\1/p" | tail -n 1
}

# Waits until weston says the main window's surface entered an output, that
# is, the window is on the screen: 30 seconds at most, looking every 50 ms.
wait_shown() {
  local end=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$end" ]; do
    [ -n "${surface:-}" ] || find_toplevel || true
    [ -n "${surface:-}" ] && messages "$client" | grep "^ev wl_surface@$surface\.enter(" >/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    kill -0 "$weston" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

start=$(date +%s%N)
(cd "$examples" && exec "$program") 2>"$errors" &
pid=$!

if ! wait_shown; then
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    pid=
    fail "the program ended with status $status before its window showed"
  fi
  kill -0 "$weston" 2>/dev/null || fail "weston ended before the window showed"
  [ -n "${surface:-}" ] || fail "the program made no window within 30 seconds"
  fail "the window (title $(last_request set_title)) was made but not shown within 30 seconds"
fi
shown_ms=$((($(date +%s%N) - start) / 1000000))

title=$(last_request set_title)
app_id=$(last_request set_app_id)
min=$(last_request set_min_size)
max=$(last_request set_max_size)
[ "$title" = '"Zebrolin"' ] || fail "the window's title is ${title:-not set}, not \"Zebrolin\""
# Docks find the desktop entry zebrolin.desktop by the app id.
[ "$app_id" = '"zebrolin"' ] || fail "the window's app id is ${app_id:-not set}, not \"zebrolin\""
[[ $min =~ ^[1-9][0-9]*,\ [1-9][0-9]*$ ]] && [ "$min" = "$max" ] ||
  fail "the window can be resized (minimum size '$min', maximum size '$max')"
screenshot wayland.png || true

# A Wayland window cannot be closed from outside (weston's headless backend
# has no seat to type Alt+F4 on), so the test ends the program as a session
# ends its programs: SIGTERM, which closes the window as its close button
# would, so the program ends as always, with status 0.
kill -TERM "$pid"
end=$((SECONDS + 10))
while kill -0 "$pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$end" ] || fail "the program was still running 10 seconds after SIGTERM"
  sleep 0.05
done
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status after SIGTERM"
# Anything on stderr (a Qt warning about the platform, a sanitizer's report)
# is a fault, as is a protocol error weston sent.
[ -s "$errors" ] && fail "the program wrote to stderr"
error=$(messages "$client" | grep '^ev wl_display@1\.error(' || true)
[ -z "$error" ] || fail "weston reported a protocol error: ${error%%$'\n'*}"
echo "wayland session passed: window \"Zebrolin\" of fixed size ${min/, /x}, shown after $shown_ms ms"
