# SPDX-License-Identifier: GPL-3.0-or-later
# Finding and driving the program's windows on the X display the test
# started, with xdotool; sourced by the session scripts, which set $main to
# the main window's id once it shows and give a `fail` that says why and
# ends the script.

# Waits until a window with exactly this title is visible, trying 200 times
# (or as often as given) 50 ms apart; prints its id.
wait_window() {
  local ids
  for _ in $(seq "${2:-200}"); do
    # All of xdotool's answer is kept, then its first line taken, so that
    # xdotool never writes into a pipe closed early.
    ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) && [ -n "$ids" ] && { echo "${ids%%$'\n'*}"; return 0; }
    sleep 0.05
  done
  return 1
}
wait_gone() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  return 1
}
# Waits until the window with this id has the keyboard focus, trying 200
# times 50 ms apart: text typed before then would go to the window before it.
wait_focus() {
  for _ in $(seq 200); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.05
  done
  return 1
}
keys() { xdotool windowfocus --sync "$1" 2>/dev/null || true; shift; xdotool key --delay 30 "$@"; }
# Presses a key in the main window until a window with this title shows.
# Focus comes back to the main window in its own time after a dialog has
# closed, so a key can be lost; once the dialog shows, the main window is
# blocked and a repeated key cannot open a second one.
open_with() {
  local key=$1 title=$2 id
  for _ in 1 2 3; do
    keys "$main" "$key"
    id=$(wait_window "$title" 60) && { echo "$id"; return 0; }
  done
  return 1
}

# Answers the question dialog with this id: the text typed once the dialog
# has the keyboard focus, then Enter, which closes it.
answer() {
  wait_focus "$1" || fail "the question did not take the keyboard focus"
  xdotool type --delay 20 "$2"
  xdotool key Return
  wait_gone "Deine Aufgabe:" || fail "Enter did not confirm the answer"
}

# Stops the match from the question dialog with this id: Escape, "Ja" to
# the question whether to stop, and the final score closed.
stop_match() {
  local box
  keys "$1" Escape
  box=$(wait_window Spielen) || fail "Escape did not ask whether to stop"
  keys "$box" Return
  box=$(wait_window "Spiel abgebrochen!") || fail "no final score after stopping"
  keys "$box" Return
  wait_gone "Spiel abgebrochen!" || fail "the final score box did not close"
}
