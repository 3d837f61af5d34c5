#!/usr/bin/env bash
# Installs the Debian packages the game needs (when run as root), then builds
# the game and its assets into build/ (and, with --sanitize, build-asan/).
#   scripts/setup.sh            what a player needs
#   scripts/setup.sh --tests    also what the tests and the benchmark need
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make libsdl1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev libgl-dev
          libgl1-mesa-dri fonts-dejavu-core libgtest-dev)
test_packages=(xvfb xauth xdotool x11-utils libx11-dev vorbis-tools)
build_dirs=(build)
cmake_flags=()

for arg in "$@"; do
  case "$arg" in
    --tests) packages+=("${test_packages[@]}") ;;
    --sanitize) build_dirs+=(build-asan) ;;
    *) echo "usage: $0 [--tests] [--sanitize]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y "${missing[@]}"
  else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root, then run this command again:" >&2
    echo "  apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

jobs=$(nproc)
for dir in "${build_dirs[@]}"; do
  flags=("${cmake_flags[@]}")
  [ "$dir" = build-asan ] && flags+=(-DVOSTREL_SANITIZE=ON)
  cmake -S . -B "$dir" "${flags[@]}"
  cmake --build "$dir" -j "$jobs"
done
