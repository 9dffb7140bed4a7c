#!/usr/bin/env bash
# The program from outside, where the process boundary is the point: its status and its
# messages without a display, with a full, closed or vanished output, with a temporary folder
# it cannot write or fill, and when a signal ends it; and the installed manual's version.
# Usage: tests/report_process.sh STRUKTON MANPAGE VERSION
set -uo pipefail
bin=$1
manpage=$2
version=$3
fails=0
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work" || exit 1
printf '0110100111\n%.0s' {1..60} >a.txt
mkdir tmp

fail() {
    echo "FAIL: $*"
    fails=$((fails + 1))
}
# expect NAME STATUS WORDS: the last run's status, and WORDS in its standard error.
expect() {
    local name=$1 want=$2 words=$3
    [ "$status" -eq "$want" ] || fail "$name: status $status, not $want; stderr: $(cat err)"
    grep -qF -- "$words" err || fail "$name: no '$words' in: $(cat err)"
}
# The temporary folder holds nothing once the program has ended.
clean() {
    [ -z "$(ls -A tmp)" ] || fail "$1: left in the temporary folder: $(ls -A tmp)"
}
# The program with neither a display nor a platform in its environment; a window that
# opens after all is ended after a minute.
bare() {
    timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TMPDIR="$work/tmp" "$bin" "$@"
}

# Options the window does not know: the short usage, also where a display is named.
bare -h 2>err
status=$?
expect "-h" 2 "Unbekannte Option „-h“"
grep -qF "Aufruf:" err || fail "-h: no usage in: $(cat err)"
QT_QPA_PLATFORM=offscreen timeout 60 "$bin" --frobnicate a.txt 2>err
status=$?
expect "--frobnicate with a file" 2 "Unbekannte Option „--frobnicate“"

# The window without a display says so in one line and points to the report mode.
bare a.txt 2>err
status=$?
expect "no display" 2 "--report=ANSICHT"
[ "$(wc -l <err)" -eq 1 ] || fail "no display: more than one line: $(cat err)"
timeout 60 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 "$bin" 2>err
status=$?
expect "a display that is not there" 2 "kann keine Anzeige öffnen"

# Output that cannot be written: told, status 1.
bare --report=lauf a.txt >/dev/full 2>err
status=$?
expect "report to /dev/full" 1 "kein Platz mehr"
bare --help >/dev/full 2>err
status=$?
expect "help to /dev/full" 1 "kann nicht geschrieben werden"
bare --report=lauf a.txt >&- 2>err
status=$?
expect "closed standard output" 1 "die Standardausgabe ist geschlossen"

# A reader that is gone before the report comes: a failure to write, nothing left behind.
bare --report=stru - <a.txt 2>err | true
status=${PIPESTATUS[0]}
expect "reader gone" 1 "der Leser hat die Verbindung geschlossen"
clean "reader gone"

# The standard input cannot be kept: a temporary folder that cannot be written to (even
# root cannot write under /proc), one that is not there, one that fills up.
readonly_dir=$work/readonly
mkdir "$readonly_dir" && chmod 555 "$readonly_dir"
touch "$readonly_dir/x" 2>/dev/null && readonly_dir=/proc
echo 01 | env -u DISPLAY TMPDIR="$readonly_dir" "$bin" --report=lauf - >out 2>err
status=$?
expect "read-only temporary folder" 1 "TMPDIR"
grep -qF -- "-D-i-e" err && fail "read-only temporary folder: a mangled message: $(cat err)"
[ -s out ] && fail "read-only temporary folder: a report: $(cat out)"
echo 01 | env -u DISPLAY TMPDIR="$work/none" "$bin" --report=lauf - 2>err
status=$?
expect "missing temporary folder" 1 "den Ordner gibt es nicht"
# ulimit -f stands in for a full disk: the copy fails part way.
head -c 200000 /dev/zero | tr '\0' '1' >ones.txt
(ulimit -f 16 && bare --report=lauf - <ones.txt >out 2>err)
status=$?
expect "full temporary folder" 1 "nicht abgelegt werden"
[ -s out ] && fail "full temporary folder: reported as if whole: $(cat out)"
clean "full temporary folder"

# A signal while the standard input is read: the copy goes with the program.
mkfifo fifo
env -u DISPLAY TMPDIR="$work/tmp" "$bin" --report=lauf - <fifo >/dev/null 2>&1 &
pid=$!
exec 4>fifo
echo 0110 >&4
for _ in $(seq 100); do [ -n "$(ls -A tmp)" ] && break; sleep 0.1; done
[ -n "$(ls -A tmp)" ] || fail "signal: the standard input was never kept"
kill -TERM "$pid"
wait "$pid" 2>/dev/null
exec 4>&-
clean "ended by a signal"

# "-- -" reads a file named "-", not the standard input.
cp a.txt ./-
echo 1 | bare --report=lauf -- - >dashed 2>err
status=$?
bare --report=lauf a.txt >plain 2>>err
[ "$status" -eq 0 ] && cmp -s dashed plain || fail "-- -: not the file named -: $(cat err)"

# The installed manual names the version.
grep -q "^\.TH STRUKTON 1 .*\"Strukton $version\"" "$manpage" ||
    fail "the manual page has no version: $(head -n 1 "$manpage")"

echo "$fails failed"
[ "$fails" -eq 0 ]
