#!/usr/bin/env bash
# The Windows package's content copy: files whose names differ only in case are stored apart
# and listed in data/stored_names.txt, and folders that differ only in case stop the package.
#
# Usage: stored_names_test.sh SCRIPT
set -euo pipefail
SCRIPT=$(readlink -f "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

put() { mkdir -p "$(dirname "$WORK/game/$1")"; printf '%s' "$2" >"$WORK/game/$1"; }
put data/bullet/b_real_small.png lower
put data/bullet/b_real_small.PNG upper
put data/bullet/B_REAL_SMALL.PNG shouting
put data/bullet/b_real_small.case1.PNG "a file that already has the first stored name"
put data/se/only.WAV alone
put data_noenc/map/stage01/map.fmf map
"$SCRIPT" "$WORK/game" "$WORK/package" >/dev/null

# name asked by the game | what it must read
while IFS='|' read -r asked contents; do
  stored=$(awk -F'\t' -v n="$asked" '$1 == n { sub(/\r$/, "", $2); print $2 }' "$WORK/package/data/stored_names.txt")
  got=$(cat "$WORK/package/${stored:-$asked}" 2>/dev/null) || fail "$asked cannot be read"
  [ "$got" = "$contents" ] || fail "$asked reads '$got', not '$contents'"
done <<'CASES'
data/bullet/b_real_small.png|lower
data/bullet/b_real_small.PNG|upper
data/bullet/B_REAL_SMALL.PNG|shouting
data/bullet/b_real_small.case1.PNG|a file that already has the first stored name
data/se/only.WAV|alone
data_noenc/map/stage01/map.fmf|map
CASES
clashes=$(cd "$WORK/package" && find . -type f | tr 'A-Z' 'a-z' | sort | uniq -d)
[ -z "$clashes" ] || fail "names still clash without case: $clashes"
grep -q $'\r$' "$WORK/package/data/stored_names.txt" || fail "the table's lines do not end in CR LF"

mkdir -p "$WORK/game/data/Enemy" "$WORK/game/data/enemy"
if "$SCRIPT" "$WORK/game" "$WORK/package2" >/dev/null 2>"$WORK/err"; then
  fail "folders that differ only in case were packaged"
fi
grep -q 'data/Enemy / data/enemy' "$WORK/err" || fail "the clash of folders is not named: $(cat "$WORK/err")"
echo PASS
