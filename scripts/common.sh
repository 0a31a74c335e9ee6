# Shared by the play and test commands: package install and the CMake build.
set -euo pipefail

TYCOON_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Installs every package of scripts/packages.txt that is not installed yet.
tycoon_install_packages() {
  local wanted missing=()
  wanted=$(grep -vE '^\s*(#|$)' "$TYCOON_ROOT/scripts/packages.txt")
  for pkg in $wanted; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# tycoon_configure DIR BUILD_TYPE [cmake options...]
tycoon_configure() {
  local dir="$1" type="$2"
  shift 2
  cmake -S "$TYCOON_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}

# tycoon_compile DIR [targets...]: every target when none is named. TYCOON_JOBS caps the
# parallel jobs (default: one per core).
tycoon_compile() {
  local dir="$1"
  shift
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$dir" --parallel "${TYCOON_JOBS:-$(nproc)}" "${targets[@]}"
}
