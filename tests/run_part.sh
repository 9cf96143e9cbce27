#!/bin/bash
# Runs one part of a QtTest binary, so that ctest can run the parts of a long
# test side by side:
#   run_part.sh <part> <parts> <test binary>
# The binary lists its own test functions and data rows; item i goes to part
# i % parts. Every item thus runs in exactly one part, rows added later too.
# Run by hand, the binary itself still runs everything.
#
# The listing is made before initTestCase runs, so rows built from the
# fixture may differ in the real run, where QtTest skips an unknown row with
# a message and passes. A part therefore fails unless it ran exactly the
# items it was given: none unknown, none missing, none more.
set -euo pipefail

if [ $# -ne 3 ] || ! [[ $1 =~ ^[0-9]+$ && $2 =~ ^[0-9]+$ ]] || [ "$1" -ge "$2" ]; then
    echo "usage: $0 <part> <parts> <test binary>, part from 0 to parts - 1" >&2
    exit 2
fi
part=$1
parts=$2
binary=$3

listing=$("$binary" -datatags)
mapfile -t lines <<<"$listing"

# Each line: class, function, then the data tag if the function has rows.
# expected: how the binary names each item in its results.
items=()
expected=()
for i in "${!lines[@]}"; do
    ((i % parts == part)) || continue
    class=${lines[i]%% *}
    rest=${lines[i]#* }
    function=${rest%% *}
    if [ "$function" = "$rest" ]; then
        items+=("$function")
        expected+=("$class::$function()")
    else
        items+=("$function:${rest#* }")
        expected+=("$class::$function(${rest#* })")
    fi
done

# Without arguments the binary would run everything.
if [ ${#items[@]} -eq 0 ]; then
    echo "$binary has no item for part $part of $parts" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' "${expected[@]}" >"$work/expected"
set +e
"$binary" "${items[@]}" 2>&1 | tee "$work/log"
status=${PIPESTATUS[0]}
set -e

if grep -E '^Unknown test(data| function)' "$work/log" >"$work/unknown"; then
    echo "run_part: the binary does not know what this part was given:" >&2
    cat "$work/unknown" >&2
    exit 1
fi
# A result line: its kind padded to 7, ": ", the item, then maybe a message.
# XFAIL is not one: the row goes on and ends with a result of its own. A line
# is the item it names whole, or else the longest given item it starts with
# (a tag may hold spaces and brackets). A skipped initTestCase skips every
# item without a line of its own: the binary's status is the part's then.
if ! grep -qE '^SKIP   : [^ ]*::initTestCase\(\)' "$work/log" && ! awk '
    FNR == NR { want[$0] = 1; given++; next }
    /^(PASS   |FAIL!  |SKIP   |XPASS  |BPASS  |BFAIL  |BXPASS |BXFAIL ): / {
        item = substr($0, 10)
        if (item in want) { ran[item] = 1; next }
        best = ""
        for (e in want)
            if (index(item, e " ") == 1 && length(e) > length(best))
                best = e
        if (best != "")
            ran[best] = 1
        else if (item !~ /::(initTestCase|cleanupTestCase)\(\)/)
            extra[item] = 1
    }
    END {
        count = 0
        for (e in ran) count++
        unasked = 0
        for (e in extra) unasked++
        if (count == given && unasked == 0) exit 0
        printf "run_part: %d items given, %d of them ran, %d ran unasked\n", given, count, unasked > "/dev/stderr"
        for (e in want) if (!(e in ran)) printf "  given, did not run: %s\n", e > "/dev/stderr"
        for (e in extra) printf "  ran, not given: %s\n", e > "/dev/stderr"
        exit 1
    }' "$work/expected" "$work/log"; then
    # A crash or a failure keeps its own status.
    [ "$status" -ne 0 ] && exit "$status"
    exit 1
fi
exit "$status"
