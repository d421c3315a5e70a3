# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts that need an X display: starts Xvfb on a display it
# picks itself, waits until a client can talk to it, and points DISPLAY and
# Qt at it. Sets `xvfb` to its process id and `display` to its name; the
# caller stops it. When the server does not come up, says why on stderr
# (with Xvfb's own messages), leaves nothing running and returns non-zero.
start_xvfb() {
  local file log number="" why=""
  file=$(mktemp)
  log=$(mktemp)
  # -noreset: the check below is a client too, and without it the server
  # resets as that client leaves, refusing the next one for a moment.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$file" >/dev/null 2>"$log" &
  xvfb=$!
  # Xvfb writes the number of the display it took once it listens.
  for _ in $(seq 200); do
    number=$(tr -d '[:space:]' <"$file")
    [[ $number =~ ^[0-9]+$ ]] && break
    number=""
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  display=:$number
  if [ -z "$number" ] && ! kill -0 "$xvfb" 2>/dev/null; then
    why="Xvfb ended without taking a display"
  elif [ -z "$number" ]; then
    why="Xvfb gave no display number within 10 seconds"
  elif ! kill -0 "$xvfb" 2>/dev/null; then
    why="Xvfb ended right after taking display $display"
  elif ! command -v xdpyinfo >/dev/null; then
    why="xdpyinfo, which checks the display, is missing (tools/install-deps --tests installs it)"
  else
    why="no client could connect to display $display"
    for _ in $(seq 50); do
      xdpyinfo -display "$display" >/dev/null 2>&1 && why="" && break
      sleep 0.1
    done
  fi
  if [ -n "$why" ]; then
    echo "start-xvfb: $why" >&2
    sed 's/^/  Xvfb: /' "$log" >&2
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
    rm -f "$file" "$log"
    return 1
  fi
  rm -f "$file" "$log"
  export DISPLAY=$display
  export QT_QPA_PLATFORM=xcb
  unset QT_QPA_PLATFORMTHEME
}
start_xvfb
