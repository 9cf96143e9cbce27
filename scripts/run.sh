#!/bin/bash
# Builds the program and starts it from the project folder.
set -e
cd "$(dirname "$0")/.."
bash scripts/build.sh
mkdir -p translations data
exec ./build/M9TX "$@"
