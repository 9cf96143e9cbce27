#!/bin/bash
# Configures and builds ./build once more and fails when that did any work:
# an unchanged tree must compile, generate and link nothing the second time.
# make prints one "[ n%] ..." line per step it runs, ninja "[i/n] ..."; of
# these only the automatic moc/uic checks and "Built target" run every time.
set -e
cd "$(dirname "$0")/.."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
bash scripts/build.sh >"$log"
if grep -E '^\[( *[0-9]+%|[0-9]+/[0-9]+)\] ' "$log" | grep -vE '\] (Built target |Automatic MOC and UIC for target )'; then
  echo "A second build of the unchanged tree did the work above." >&2
  exit 1
fi
echo "A second build of the unchanged tree did no work."
