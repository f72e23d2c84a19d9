#!/usr/bin/env bash
# Checks the formatting, then runs clang-tidy over src/.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$root"

install_packages "${packages[@]}" clang-format clang-tidy
check_format

# The dev preset has no precompiled headers, which clang could not read.
cmake --preset dev >/dev/null
find src -name '*.cpp' -print0 |
  xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build/dev --quiet \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics
