#!/bin/bash
# Builds the program (and the simulated mixer beside it) and starts the
# program from the project folder.
set -e
cd "$(dirname "$0")/.."
# The texts are Chinese by default: a system font that holds them.
bash scripts/deps.sh fonts-wqy-microhei
bash scripts/build.sh M9TX m9tx_simmixer
mkdir -p translations data
exec ./build/M9TX "$@"
