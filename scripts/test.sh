#!/bin/bash
# Builds everything and runs the whole test suite headless.
set -e
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)"
