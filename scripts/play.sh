#!/usr/bin/env bash
# Sets up, builds and starts the game from its data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cd build/data
exec ../vostrel
