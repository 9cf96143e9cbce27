#!/bin/bash
# Runs one part of a QtTest binary, so that ctest can run the parts of a long
# test side by side:
#   run_part.sh <part> <parts> <test binary>
# The binary lists its own test functions and data rows; item i goes to part
# i % parts. Every item thus runs in exactly one part, rows added later too.
# Run by hand, the binary itself still runs everything.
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
items=()
for i in "${!lines[@]}"; do
    ((i % parts == part)) || continue
    rest=${lines[i]#* }
    function=${rest%% *}
    if [ "$function" = "$rest" ]; then
        items+=("$function")
    else
        items+=("$function:${rest#* }")
    fi
done

# Without arguments the binary would run everything.
if [ ${#items[@]} -eq 0 ]; then
    echo "$binary has no item for part $part of $parts" >&2
    exit 2
fi
exec "$binary" "${items[@]}"
