#!/usr/bin/env bash
# Sets up, builds and runs every test, each under a private X server, with the dummy
# audio driver: first the normal build, then the sanitized one (build-asan), in which
# any sanitizer report fails the test. Fails if either run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests --sanitize
export SDL_AUDIODRIVER=dummy
status=0
ctest --test-dir build --output-on-failure -j "$(nproc)" || status=1
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" || status=1
exit "$status"
