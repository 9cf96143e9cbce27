#!/bin/bash
# Builds everything, checks that a second build of the unchanged tree does
# nothing, and runs the whole test suite headless; a run in which no test ran
# fails.
set -e
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/nowork.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --no-tests=error -j"$(nproc)"
