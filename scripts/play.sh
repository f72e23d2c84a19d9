#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

install_packages "${packages[@]}"
build release hedgelight
exec "$root/build/release/hedgelight" "$@"
