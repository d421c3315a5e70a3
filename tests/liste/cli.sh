#!/usr/bin/env bash
# zebrolin-liste run as a program: exit statuses, messages in the
# "datei:zeile:" form on the right stream, files written, German help.
# Usage: cli.sh <zebrolin-liste>
set -euo pipefail
liste=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

# expect STATUS COMMAND…: runs the command, keeps its output in out and err.
expect() {
  local want=$1
  shift
  local got=0
  "$@" >out 2>err || got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL: $* ended with $got, not $want"; cat out err; failures=$((failures + 1))
  fi
}
# has FILE PATTERN: the file holds a line matching the extended pattern.
has() {
  grep -Eq -- "$2" "$1" || { echo "FAIL: $1 lacks /$2/:"; cat "$1"; failures=$((failures + 1)); }
}

expect 0 "$liste" --version
has out '^zebrolin-liste \(Zebrolin\) [0-9]+\.[0-9]+'
expect 0 "$liste" --help
has out '^Aufruf: zebrolin-liste BEFEHL'
expect 2 "$liste" spielen
has err '^zebrolin-liste: unbekannter Befehl „spielen“'

printf 'p|w#a\r\nohne Trenner\r\n' > schlecht.dta
expect 1 "$liste" test schlecht.dta
has out '^schlecht\.dta:2: weder „\|“ noch „#“'

printf 'Wort;Antwort\nHund;dog\n"Ka|tze";cat\n' > q.csv
expect 1 "$liste" import q.csv -o z.dta
has err '^q\.csv:3: Wort enthält „\|“'
printf '\303\234bersetze:|Hund#dog\r\n' > want.dta
cmp -s z.dta want.dta || { echo "FAIL: z.dta is"; od -c z.dta; failures=$((failures + 1)); }
expect 0 "$liste" test z.dta

expect 0 "$liste" export z.dta
has out '^Aufgabe,Wort,Antwort'
[ -z "$(cat err)" ] || { echo "FAIL: export wrote to standard error:"; cat err; failures=$((failures + 1)); }

printf '<?xml version="1.0"?>\n<kvtml version="2.0">\n<entries>\n<entry>\n</entries>\n' > kaputt.kvtml
expect 2 "$liste" import kaputt.kvtml -o k.dta
has err '^kaputt\.kvtml:5: kein gültiges XML'
[ ! -e k.dta ] || { echo "FAIL: k.dta written from a malformed file"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "all command-line checks passed"
exit $((failures > 0))
