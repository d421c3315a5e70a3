#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Fehler üben" in the real program on an X display (Xvfb): F4 does nothing
# before a match has missed an entry; after a match with a wrong answer,
# aborted, F4 asks that entry again, and the practice match ends by itself
# after it, in random mode too; with nothing left F4 does nothing again.
# Usage: practice.sh <zebrolin executable> <folder for screenshots>
set -euo pipefail
program=$(realpath "$1")
shots=$2
session=practice
. "$(dirname "$0")/session.sh"

printf 'Übersetze ins Englische:|der Hund#dog\r\n' >"$work/hund.dta"

(cd "$work" && exec "$program" hund.dta) &
pid=$!
main=$(wait_window Zebrolin) || fail "the main window did not appear"
keys "$main" F4
! wait_window "Deine Aufgabe:" 20 >/dev/null || fail "F4 asked an entry before any was missed"

# A match in random mode: one wrong answer, then stopped at the next question.
question=$(open_with F3 "Deine Aufgabe:") || fail "F3 did not ask the entry"
answer "$question" falsch
question=$(wait_window "Deine Aufgabe:") || fail "the turn did not end with the next question"
stop_match "$question"
import -display "$display" -window "$main" "$shots/practice-menu.png" 2>/dev/null || true

question=$(open_with F4 "Deine Aufgabe:") || fail "F4 did not ask the entry answered wrong"
answer "$question" dog
box=$(wait_window "Spiel ist vorbei!!!") || fail "the practice match did not end after its one entry"
keys "$box" Return
wait_gone "Spiel ist vorbei!!!" || fail "the final score box did not close"
keys "$main" F4
! wait_window "Deine Aufgabe:" 20 >/dev/null || fail "F4 asked again although nothing is missed any more"

stop_program
echo "practice session passed"
