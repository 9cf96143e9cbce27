#!/bin/bash
# Checks the part runner:
#   check_run_part.sh <run_part.sh> <rowsfromfixture> <a sound test binary>
# A part passes only when it ran what it was given; the parts of a sound
# binary all pass, and between them run each of its items once.
set -uo pipefail
runner=$1
fixture=$2
sound=$3
here=$(dirname "$0")
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    failed=1
}

# A row listed before the fixture, unknown to the real run.
if bash "$runner" 0 1 "$fixture" >"$work/fixture.log" 2>&1; then
    fail "a part whose row the real run does not know passed"
    cat "$work/fixture.log"
fi
grep -q "Unknown testdata" "$work/fixture.log" || fail "the fixture's part did not name the unknown row"
# The whole binary fails: the part must not hide that.
if "$fixture" >/dev/null 2>&1; then
    fail "the fixture binary passed on its own"
fi

# Other items ran than were given, as many in all, with no message and exit
# code 0.
if bash "$runner" 0 1 "$here/runsotherthanitlists.sh" >"$work/count.log" 2>&1; then
    fail "a part that ran other items than it was given passed"
    cat "$work/count.log"
fi
grep -q "4 items given, 2 of them ran, 1 ran unasked" "$work/count.log" || {
    fail "what ran was not reported"
    cat "$work/count.log"
}

# A sound binary: every part passes, each item runs in exactly one.
parts=3
for ((p = 0; p < parts; p++)); do
    bash "$runner" "$p" "$parts" "$sound" >"$work/part$p.log" 2>&1 || {
        fail "part $p of $parts of $sound failed"
        cat "$work/part$p.log"
    }
done
listed=$("$sound" -datatags | wc -l)
ran=$(cat "$work"/part*.log | grep -E '^(PASS   |FAIL!  |SKIP   ): ' | grep -vE '::(initTestCase|cleanupTestCase)\(\)' | sort -u | wc -l)
[ "$listed" -eq "$ran" ] || fail "the parts ran $ran items of the $listed listed"

[ "$failed" -eq 0 ] && echo "PASS: the part runner fails on what did not run and passes a sound binary"
exit "$failed"
