#!/bin/bash
# Stands in for a test binary whose run does not match its listing, and which
# exits 0 all the same: of four items listed it reports two, and one it never
# listed; the row "a) b" must not count for the row "a" as well.
if [ "${1:-}" = "-datatags" ]; then
    echo "Stand first"
    echo "Stand second"
    echo "Stand rows a"
    echo "Stand rows a) b"
    exit 0
fi
echo "PASS   : Stand::initTestCase()"
echo "PASS   : Stand::first()"
echo "PASS   : Stand::third()"
echo "PASS   : Stand::rows(a) b)"
echo "PASS   : Stand::cleanupTestCase()"
exit 0
