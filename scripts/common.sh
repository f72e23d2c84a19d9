# shellcheck shell=bash
# Sourced by the scripts that build the game: the Debian packages it needs, and how to build it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# shellcheck disable=SC2034  # Read by the scripts that source this one.
packages=(
  # Tools
  g++ cmake ninja-build pkg-config ccache mold
  # The engine and the executable
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-quicksand
  libopenal-dev libsndfile1-dev libtheora-dev libogg-dev
  libbullet-dev librecast-dev libglm-dev
  libyaml-cpp-dev libspdlog-dev libfmt-dev libcli11-dev
  # Tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev locales
)

is_installed() {
  dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# Installs whichever of the given packages are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Going on as if these were installed: $*" >&2
    return
  fi

  local package missing=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)
  if ((EUID == 0)); then
    echo "Installing missing packages: ${missing[*]}"
  elif command -v sudo >/dev/null; then
    echo "Installing missing packages through sudo: ${missing[*]}"
    apt=(sudo "${apt[@]}")
  else
    echo "There is no sudo here. Please install these as root: ${missing[*]}" >&2
    return 1
  fi

  # A new machine has no package lists, and an old one's may name versions that are gone.
  local install=("${apt[@]}" install --yes --no-install-recommends "${missing[@]}")
  if ! "${install[@]}" --download-only >/dev/null 2>&1; then
    "${apt[@]}" update
  fi
  "${install[@]}"
}

# build PRESET [TARGET]
build() (
  cd "$root" || exit
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
  cmake --build --preset "$1" --target "${2:-all}" --parallel "$(nproc)"
)

# run_tests PRESET [CTEST OPTIONS]
run_tests() (
  cd "$root" || exit
  ctest --preset "$1" --parallel "$(nproc)" --no-tests=error "${@:2}"
)

check_format() (
  cd "$root" || exit
  find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror
)
