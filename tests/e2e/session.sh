# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the session scripts after they set `shots` (the folder for
# screenshots) and `session` (their name): an X display of their own, a
# folder `work` for their files, a `fail` that says why, keeps a screenshot
# and ends the script, and on exit the program, the display and the folder
# cleaned away. The script sets `pid` to the program it starts.
mkdir -p "$shots"
work=$(mktemp -d)

. "$(dirname "${BASH_SOURCE[0]}")/../../tools/start-xvfb.sh"
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  import -display "$display" -window root "$shots/$session-failure.png" 2>/dev/null &&
    echo "screenshot: $shots/$session-failure.png" >&2
  exit 1
}

# Ends the running program as a session's end does, and waits for it.
stop_program() {
  kill -TERM "$pid"
  wait "$pid" || fail "the program did not end cleanly on SIGTERM"
  pid=
}

. "$(dirname "${BASH_SOURCE[0]}")/xwindows.sh"
