#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. They need no display and no sound
# device. Options go to ctest: `-L engine` runs one layer, `-R Shop` the tests with that in their name.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

install_packages "${packages[@]}"
build release
run_tests release "$@"
