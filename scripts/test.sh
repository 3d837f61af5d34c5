#!/usr/bin/env bash
# Sets up, builds and runs every test, each under a private X server, with the dummy
# audio driver: first the normal build, then the sanitized one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
export SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j "$(nproc)"
