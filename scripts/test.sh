#!/usr/bin/env bash
# Sets up, builds and runs every test, each under a private X server, with the dummy
# audio driver: first the normal build, then the sanitized one (build-asan), in which
# any sanitizer report fails the test, and each executable's tests run in a
# shuffled order. Fails if either run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests --sanitize
export SDL_AUDIODRIVER=dummy
status=0
ctest --test-dir build --output-on-failure -j "$(nproc)" || status=1
# The sanitized pass runs each executable's tests in shuffled order, so that a
# test that leans on an earlier one shows; the seed is printed for a replay:
#   VOSTREL_SHUFFLE_SEED=<seed> scripts/test.sh
seed="${VOSTREL_SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}"
echo "Sanitized pass: tests shuffled with GTEST_RANDOM_SEED=$seed (VOSTREL_SHUFFLE_SEED=$seed replays it)"
GTEST_SHUFFLE=1 GTEST_RANDOM_SEED="$seed" \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)" || status=1
echo "Sanitized pass was shuffled with GTEST_RANDOM_SEED=$seed"
exit "$status"
