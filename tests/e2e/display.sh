#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a short session in a real window on an X display (Xvfb), with keys
# typed by xdotool: start, load a word file by typing its name, answer a
# question, watch the turn end, stop the match, and leave with Alt+F4.
# Usage: display.sh <zebrolin executable> <examples folder> <folder for screenshots>
set -euo pipefail
program=$(realpath "$1")
examples=$(realpath "$2")
shots=$3
session=display
. "$(dirname "$0")/session.sh"

# A panel 40 pixels high along the bottom, announced as desktops announce
# it: the window belongs 40 pixels above the panel, not behind it.
work_height=728
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1024, $work_height"

(cd "$examples" && exec "$program") &
pid=$!

main=$(wait_window Zebrolin) || fail "the main window did not appear"
# Docks match it to the desktop entry by its class (StartupWMClass).
class=$(xprop -id "$main" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "zebrolin", "Zebrolin"' ] || fail "the window's class is not that of zebrolin.desktop: $class"

# Its top stands where that of the 390 pixels high frame the program asks
# for would, with no window manager to move it.
geometry=$(xdotool getwindowgeometry "$main")
position=$(echo "$geometry" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
[ "$position" = "100 $((work_height - 40 - 390))" ] ||
  fail "the window stands at '$position', not 100 by 40 from the lower left of the free area ($geometry)"
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
min=$(echo "$hints" | sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p')
max=$(echo "$hints" | sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p')
[ -n "$min" ] && [ "$min" = "$max" ] || fail "the window can be resized (min '$min', max '$max')"

dialog=$(open_with F2 "Lade Datei") || fail "F2 did not open the file dialog"
wait_focus "$dialog" || fail "the file dialog did not take the keyboard focus"
xdotool type --delay 20 "englisch.dta"
xdotool key Return
wait_gone "Lade Datei" || fail "the file dialog did not close"

question=$(open_with F3 "Deine Aufgabe:") || fail "F3 did not open the question"
answer "$question" falsch
# The turn ends after about a second and asks the next entry.
question=$(wait_window "Deine Aufgabe:") || fail "the turn did not end with the next question"
import -display "$display" -window root "$shots/playing.png" 2>/dev/null || true
stop_match "$question"

for _ in 1 2 3; do
  kill -0 "$pid" 2>/dev/null || break
  keys "$main" alt+F4
  for _ in $(seq 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
done
kill -0 "$pid" 2>/dev/null && fail "Alt+F4 did not end the program"
wait "$pid" || fail "the program did not end cleanly"
pid=
echo "display session passed"
