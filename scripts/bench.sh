#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and runs them on a virtual display with no GPU. They
# take a few minutes, and end with each figure against its target. Options go to Google Benchmark:
# `--benchmark_filter=LoadLevel` runs only those.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

install_packages "${packages[@]}" time xauth xvfb
build release hedgelight_bench
# Left to reset itself after each window, the X server would turn the next one away.
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null \
  exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -noreset' \
  "$root/build/release/hedgelight_bench" "$@"
