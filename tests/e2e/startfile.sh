#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started with a file to open, as a file manager starts it,
# on an X display (Xvfb): a KVTML list loads (F3 asks its first entry), and a
# file that cannot be read brings the error box instead.
# Usage: startfile.sh <zebrolin executable> <folder for screenshots>
set -euo pipefail
program=$(realpath "$1")
shots=$2
session=startfile
. "$(dirname "$0")/session.sh"

cat >"$work/tiere.kvtml" <<'KVTML'
<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0"><identifiers>
<identifier id="0"><name>Deutsch</name><locale>de</locale></identifier>
<identifier id="1"><name>Englisch</name><locale>en</locale></identifier></identifiers>
<entries><entry><translation id="0"><text>der Hund</text></translation>
<translation id="1"><text>dog</text></translation></entry></entries></kvtml>
KVTML

(cd "$work" && exec "$program" tiere.kvtml) &
pid=$!
main=$(wait_window Zebrolin) || fail "the main window did not appear"
! wait_window Fehler 20 >/dev/null || fail "the KVTML list brought an error box"
question=$(open_with F3 "Deine Aufgabe:") || fail "F3 did not ask an entry of the list given at start"
stop_match "$question"
stop_program

(cd "$work" && exec "$program" fehlt.kvtml) &
pid=$!
main=$(wait_window Zebrolin) || fail "the main window did not appear"
box=$(wait_window Fehler) || fail "a start file that cannot be read brought no error box"
keys "$box" Return
wait_gone Fehler || fail "the error box did not close"
keys "$main" F3
! wait_window "Deine Aufgabe:" 20 >/dev/null || fail "F3 asked an entry although nothing was loaded"
stop_program
echo "start file session passed"
