#!/usr/bin/env bash
# Plays each garden with the fair player over several seeds, in parallel, and prints how hard each
# one is: whether it was won, the catches, the lives left of those it started with, the time, what
# was gathered, whether everything was gathered inside the best time, the grades shown, and how
# often a free character stood off the walkable mesh for more than a second ("strays"), was moved
# much faster than it can run ("flings"), or went further to and fro in a second than it can run
# ("trembles"); each of those is listed under its row.
#
#   scripts/difficulty.sh [--seeds N] [--first-seed N] [--jobs N] [--fps N] [--catches] [GARDEN...]
#
# The lives are those of a new save that has cleared each garden before with every spark and no
# catch. --first-seed is the first of the seeds, 1 by default. --fps is the frame rate that the
# fair player plays at, 60 by default as in the game. --catches also says where each catch happened
# and who made it. Gardens are numbered from 1; all that the fair player has a plan for are played
# when none are named.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

seeds=8
first=1
jobs=$(nproc)
fps=60
catches=
gardens=()
while (($#)); do
  case $1 in
    --seeds) seeds=$2; shift 2 ;;
    --first-seed) first=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --fps) fps=$2; shift 2 ;;
    --catches) catches=1; shift ;;
    *) gardens+=("$1"); shift ;;
  esac
done

install_packages "${packages[@]}"
build release playthrough_tests
tests=$root/build/release/playthrough_tests
if ((${#gardens[@]} == 0)); then
  mapfile -t gardens < <("$tests" --gtest_list_tests --gtest_filter='Garden/FairPlayTest.*' |
    sed -n 's|^ *WinsWithEveryCharacterLive/\([0-9]*\).*|\1|p')
fi

rows=$(mktemp -d)
trap 'rm -rf "$rows"' EXIT

# play GARDEN SEED: one row of the table, and the catches after it.
play() {
  HEDGELIGHT_GARDEN=$1 HEDGELIGHT_SEED=$2 HEDGELIGHT_FPS=$fps HEDGELIGHT_CATCHES=$catches \
    "$tests" --gtest_also_run_disabled_tests --gtest_filter='DifficultyTest.*' \
    >"$rows/$1-$2.log" 2>&1 || true
}
export -f play
export tests rows fps catches

last=$((first + seeds - 1))
for garden in "${gardens[@]}"; do
  for ((seed = first; seed <= last; ++seed)); do echo "$garden $seed"; done
done | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _

printf '%6s %4s %4s %7s %5s %5s %8s %9s %6s %8s %6s %6s %8s %6s %s\n' garden seed won catches \
  lives time lanterns sparks acorns complete strays flings trembles medal \
  "grades (time lanterns acorns catches streak)"
for garden in "${gardens[@]}"; do
  for ((seed = first; seed <= last; ++seed)); do
    log=$rows/$garden-$seed.log
    if ! grep -h '^row: ' "$log" | cut -c6-; then
      printf '%6s %4s %4s   the run broke off: %s\n' "$garden" "$seed" NO "$(tail -1 "$log")"
    fi
    grep -h '^stray: \|^flung: \|^trembled: ' "$log" | sed 's/^/        /' || true
    [[ -z $catches ]] || grep -h '^caught: ' "$log" | sed 's/^/        /' || true
  done
done

echo
echo "At $fps frames a second, seeds $first to $last:"
printf '%6s %6s %8s %8s %11s %10s %13s %7s %7s %8s\n' garden won catches "at most" \
  "fewest lives" "mean time" "complete runs" strays flings trembles
for garden in "${gardens[@]}"; do
  cat "$rows/$garden"-*.log | sed -n 's/^row: //p' | awk -v garden="$garden" -v seeds="$seeds" '
    { won += ($3 == "yes"); catches += $4; if ($4 > most) most = $4
      split($5, lives, "/"); if (NR == 1 || lives[1] < fewest) fewest = lives[1]
      time += $6; complete += ($10 == "yes"); strays += $11; flings += $12; trembles += $13 }
    END { printf "%6s %6s %8.2f %8d %11s %10.0f %13s %7d %7d %8d\n", garden, won "/" seeds,
          catches / seeds, most, fewest, NR ? time / NR : 0, complete "/" seeds, strays, flings,
          trembles }'
done
