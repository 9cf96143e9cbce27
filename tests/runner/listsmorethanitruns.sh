#!/bin/bash
# Stands in for a test binary whose listing names two items of which a run
# reports only one, and exits 0 all the same.
if [ "${1:-}" = "-datatags" ]; then
    echo "Stand in first"
    echo "Stand in rows second row"
    exit 0
fi
echo "PASS   : Stand::initTestCase()"
echo "PASS   : Stand::first()"
echo "PASS   : Stand::cleanupTestCase()"
exit 0
