#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zebrolin-liste run as a program: exit statuses, messages in the
# "datei:zeile:" form on the right stream, files written, German help.
# Usage: cli.sh <zebrolin-liste> <failcalls library>
set -euo pipefail
liste=$(realpath "$1")
failcalls=$(realpath "$2")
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

# same FILE CONTENT-FILE: the file holds exactly these bytes.
same() {
  cmp -s "$1" "$2" || { echo "FAIL: $1 changed:"; od -c -N 160 "$1" 2>&1 || true; failures=$((failures + 1)); }
}

# The program's own German words, not those of Qt's translations, which
# the real program loads; an option's value is never taken for an option.
expect 2 "$liste" import q.csv -o
has err '^zebrolin-liste import: zu „-o“ fehlt der Wert$'
expect 2 "$liste" import q.csv --ausgabe
has err 'zu „--ausgabe“ fehlt der Wert'
expect 2 "$liste" import --cp850=ja q.csv -o z.dta
has err '„--cp850“ nimmt keinen Wert'
expect 2 "$liste" import --a=x q.csv -o z.dta
has err '„--a“ ist mehrdeutig'
printf 'Hund,dog\n' > h.csv
expect 0 "$liste" import --aufgabe --a h.csv -o a.dta
printf -- '--a|Hund#dog\r\n' > want.dta
same a.dta want.dta
expect 0 "$liste" import --help
has out 'Windows-1252'
has out 'UTF-16'

# A header of two languages names the columns and the prompt.
printf 'Deutsch;Englisch\nHund;dog\n' > sprachen.csv
expect 0 "$liste" import sprachen.csv -o s.dta
printf '\303\234bersetze ins Englische:|Hund#dog\r\n' > want.dta
same s.dta want.dta

# Lists as German teachers write them: the names they give their columns,
# commas inside words of a semicolon list, a DOS program's code page.
printf 'Vokabel;Bedeutung\nHund, der, -e;dog\ngehen, ging, gegangen;to go\n' > vokabeln.csv
expect 0 "$liste" import vokabeln.csv -o vok.dta
printf '\303\234bersetze:|Hund, der, -e#dog\r\n\303\234bersetze:|gehen, ging, gegangen#to go\r\n' > want.dta
same vok.dta want.dta
printf 'M\204dchen;girl\nStra\341e;street\n' > dos.csv
expect 0 "$liste" import dos.csv -o dos.dta
has err '^dos\.csv: .*Codepage 850'
printf '\303\234bersetze:|M\303\244dchen#girl\r\n\303\234bersetze:|Stra\303\237e#street\r\n' > want.dta
same dos.dta want.dta

# A first row of names no field has stays an entry, as the game reads it,
# but is named with the choice; the options choose.
printf 'Nomen;Plural\nHund;Hunde\n' > nomen.csv
expect 0 "$liste" test nomen.csv
has out '^nomen\.csv:1: „Nomen“, „Plural“ könnte eine Kopfzeile .*--kopfzeile.*--keine-kopfzeile'
has out '^nomen\.csv: CSV-Liste: das Spiel lädt 2 Einträge'
expect 0 "$liste" import nomen.csv -o n.dta
has err '^nomen\.csv:1: „Nomen“, „Plural“ könnte eine Kopfzeile'
printf '\303\234bersetze:|Nomen#Plural\r\n\303\234bersetze:|Hund#Hunde\r\n' > want.dta
same n.dta want.dta
expect 0 "$liste" import --keine-kopfzeile nomen.csv -o n.dta
[ ! -s err ] || { echo "FAIL: --keine-kopfzeile still remarks:"; cat err; failures=$((failures + 1)); }
same n.dta want.dta
expect 0 "$liste" import --kopfzeile nomen.csv -o n.dta
has err '^nomen\.csv:1: Kopfzeile „Nomen“, „Plural“ übersprungen'
printf '\303\234bersetze:|Hund#Hunde\r\n' > want.dta
same n.dta want.dta
expect 2 "$liste" import --kopfzeile --keine-kopfzeile nomen.csv -o n.dta
has err '^zebrolin-liste import: --kopfzeile und --keine-kopfzeile schließen einander aus'
same n.dta want.dta
expect 0 "$liste" import --kopfzeile z.dta -o z2.dta
has err '^z\.dta: hat keine Kopfzeile; --kopfzeile und --keine-kopfzeile gelten hier nicht'
expect 0 "$liste" import --help
has out '^ +--kopfzeile '
has out '^ +--keine-kopfzeile '

# A word file written by hand with LF line ends in Windows-1252: `test`
# names it and gives the command that repairs it, which then does.
printf 'Tiere:|K\344se#cheese\nTiere:|M\374cke#midge\n' > hand.dta
expect 1 "$liste" test hand.dta
has out '^hand\.dta:1: sieht nach Windows-1252 aus'
has out '^hand\.dta: reparieren mit: zebrolin-liste import hand\.dta -o hand\.dta$'
expect 0 "$liste" import hand.dta -o hand.dta
has err 'Windows-1252'
printf 'Tiere:|K\303\244se#cheese\r\nTiere:|M\303\274cke#midge\r\n' > want.dta
same hand.dta want.dta
expect 0 "$liste" test hand.dta

# A hand-written .txt whose records line up with tabs is a word file that
# the game reads whole; a spreadsheet's file gets the way to a CSV file.
printf 'Englisch:\t|das Haus\t#house\nEnglisch:\t|der Hund\t#dog\n' > haus.txt
expect 0 "$liste" test haus.txt
has out '^haus\.txt: von Hand geschriebene Wortdatei: das Spiel lädt 2 Einträge$'
printf 'PK\003\004' > vokabeln.xlsx
expect 2 "$liste" import vokabeln.xlsx -o vokabeln.dta
has err '^vokabeln\.xlsx: .*als CSV'

# A list that needs more than 20 parts is refused, nothing written, unless
# the option allows it.
for k in $(seq 3000); do printf 'das Wort Nummer %d,die Antwort %d\n' "$k" "$k"; done > riesig.csv
expect 2 "$liste" import riesig.csv -o r.dta
has err '^r\.dta: 3000 Einträge bräuchten 37 Wortdateien .* --teile=37$'
[ -z "$(ls -A | grep -E '^r(-[0-9]+)?\.dta')" ] || { echo "FAIL: parts written:"; ls -A; failures=$((failures + 1)); }
expect 0 "$liste" import --teile=37 riesig.csv -o r.dta
[ -e r-37.dta ] || { echo "FAIL: r-37.dta missing"; failures=$((failures + 1)); }

# A list of two parts whose second cannot be written leaves the parts of
# an earlier import byte for byte: a folder in the way, a write-protected
# file, a full disk (a file size limit, its signal ignored).
for k in $(seq 150); do printf 'das Wort Nummer %d,die Antwort %d\n' "$k" "$k"; done > lang.csv
printf 'alt 1\r\n' > v-1.dta
cp v-1.dta alt-1.dta
mkdir v-2.dta
expect 2 "$liste" import lang.csv -o v.dta
has err '^v-2\.dta: lässt sich nicht schreiben: das ist ein Ordner'
has err 'nichts geschrieben'
same v-1.dta alt-1.dta
rmdir v-2.dta
printf 'alt 2\r\n' > v-2.dta
cp v-2.dta alt-2.dta
chmod 444 v-2.dta
expect 2 "$liste" import lang.csv -o v.dta
has err '^v-2\.dta: ist schreibgeschützt'
same v-1.dta alt-1.dta
same v-2.dta alt-2.dta
chmod 644 v-2.dta
expect 2 bash -c "trap '' XFSZ; ulimit -f 2; exec \"\$0\" import lang.csv -o v.dta" "$liste"
has err '^v-[12]\.dta: lässt sich nicht schreiben'
same v-1.dta alt-1.dta
same v-2.dta alt-2.dta
[ -z "$(ls -A | grep -E '^v-.*\.dta\.')" ] || { echo "FAIL: temporary files left:"; ls -A; failures=$((failures + 1)); }

# Written in place the parts keep their permissions; an old third part
# is named, not left silently beside the new two.
chmod 600 v-1.dta
printf 'alt 3\r\n' > v-3.dta
expect 0 "$liste" import lang.csv -o v.dta
[ "$(stat -c %a v-1.dta)" = 600 ] || { echo "FAIL: v-1.dta lost its permissions"; failures=$((failures + 1)); }
has err '^v-3\.dta: stammt von einem früheren Import'
expect 0 "$liste" test v-1.dta v-2.dta

# A link is written through and stays a link.
mkdir echt
printf 'alt\r\n' > echt/liste.dta
ln -s echt/liste.dta verweis.dta
expect 0 "$liste" import h.csv -o verweis.dta
[ -L verweis.dta ] || { echo "FAIL: verweis.dta is no longer a link"; failures=$((failures + 1)); }
has echt/liste.dta '#dog'

# Two parts that are one file are refused and nothing is written; a part
# with another name (a hard link) is written and that is said, the other
# name keeping the old list.
printf 'alt 1\r\n' > v-1.dta
cp v-1.dta alt-1.dta
rm v-2.dta
ln v-1.dta v-2.dta
expect 2 "$liste" import lang.csv -o v.dta
has err '^v-2\.dta: ist dieselbe Datei wie v-1\.dta und wird nicht ersetzt$'
has err '^zebrolin-liste: nichts geschrieben$'
same v-1.dta alt-1.dta
rm v-2.dta
ln v-1.dta anderer-name.dta
expect 1 "$liste" import lang.csv -o v.dta
has err '^v-1\.dta: hatte weitere Namen \(harte Verknüpfungen\)'
same anderer-name.dta alt-1.dta
expect 0 "$liste" test v-1.dta v-2.dta

# Renames that fail (the library preloaded makes them): when the second
# part cannot be put in place and the first cannot be put back, the old
# first part is not deleted, the message names where it is, and the status
# says that the work was not done. A file system without exchange gets
# the new parts all the same, and nothing is left beside them.
rm anderer-name.dta
printf 'alt 1\r\n' > v-1.dta
printf 'alt 2\r\n' > v-2.dta
cp v-2.dta alt-2.dta
failing() {
  env LD_PRELOAD="$failcalls" FAILCALLS="$1" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$liste" import lang.csv -o v.dta
}
expect 2 failing 'renameat2 2 EIO'
has err '^v-2\.dta: lässt sich nicht ersetzen: Ein-/Ausgabefehler'
same v-2.dta alt-2.dta
kept=$(sed -nE 's/.*die alte liegt jetzt in (v-1\.dta\.[A-Za-z0-9]{6}) .*/\1/p' err)
if [ -n "$kept" ]; then
  has err '^v-1\.dta: enthält schon die neue Fassung; die alte liegt jetzt in v-1\.dta\.[A-Za-z0-9]{6} '
  has err '^zebrolin-liste: nicht alles ließ sich rückgängig machen'
  same "$kept" alt-1.dta
  rm -f "$kept"
else
  # A file system that cannot exchange (this folder may be on one) keeps
  # the old part 1 under a second name and puts it back with rename,
  # which does not fail here.
  has err '^zebrolin-liste: nichts geschrieben$'
  same v-1.dta alt-1.dta
fi
expect 0 failing 'renameat2 1 EINVAL'
expect 0 "$liste" test v-1.dta v-2.dta
[ -z "$(ls -A | grep -E '^v-.*\.dta\.')" ] || { echo "FAIL: files left beside the parts:"; ls -A; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "all command-line checks passed"
exit $((failures > 0))
