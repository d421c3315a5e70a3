# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts that need a Wayland display and no X server: starts
# weston with its headless backend in a runtime folder of its own, waits until
# it listens, and points Wayland clients and Qt at it. Sets `weston` to its
# process id, `weston_dir` to that folder and `weston_log` to its log, which
# holds every request and event weston exchanges with its clients (on Wayland
# no other client can see a window, so this is where a test looks).
# stop_weston ends it and removes the folder. When weston does not come up,
# says why on stderr (with weston's own messages), leaves nothing behind and
# returns non-zero.
start_weston() {
  local socket=wayland-test why=""
  # mktemp makes the folder 0700, as a Wayland runtime folder must be.
  weston_dir=$(mktemp -d)
  weston_log=$weston_dir/weston.log
  # --no-config keeps a weston.ini of the user's out; the pixman renderer
  # draws the screen and --debug lets weston-screenshooter take it; weston's
  # helper clients print to weston's stderr, which goes to weston.out.
  XDG_RUNTIME_DIR=$weston_dir weston --backend=headless-backend.so --socket="$socket" \
    --width=1024 --height=768 --use-pixman --no-config --debug \
    --log="$weston_log" --logger-scopes=log,proto >"$weston_dir/weston.out" 2>&1 &
  weston=$!
  # Weston makes its socket once its shell is loaded; a client that connects
  # then is served as soon as weston's loop runs.
  for _ in $(seq 200); do
    [ -S "$weston_dir/$socket" ] && break
    kill -0 "$weston" 2>/dev/null || break
    sleep 0.05
  done
  if ! kill -0 "$weston" 2>/dev/null; then
    why="weston ended without listening"
  elif [ ! -S "$weston_dir/$socket" ]; then
    why="weston made no socket within 10 seconds"
  fi
  if [ -n "$why" ]; then
    echo "start-weston: $why" >&2
    cat "$weston_dir/weston.out" "$weston_log" 2>/dev/null | sed 's/^/  weston: /' >&2
    stop_weston
    return 1
  fi
  export XDG_RUNTIME_DIR=$weston_dir WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
  unset DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORMTHEME
}
stop_weston() {
  if [ -n "${weston:-}" ]; then
    kill "$weston" 2>/dev/null || true
    wait "$weston" 2>/dev/null || true
    weston=""
  fi
  [ -n "${weston_dir:-}" ] && rm -rf "$weston_dir"
  weston_dir=""
}
start_weston
