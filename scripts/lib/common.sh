# Shared by the scripts: messages, Debian packages and CMake presets. Sourced, never run.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev googletest)
WINE_PACKAGES=(wine wine64 xvfb xauth fonts-dejavu-core)
NATIVE_PACKAGES=(cmake ninja-build g++ libpng-dev zlib1g-dev libgtest-dev libbenchmark-dev)

say() { printf '==> %s\n' "$*"; }

fail() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

# Runs a command with its output in a log under build/. On failure it shows the end of the log
# and stops with the given message.
quietly() {
  local message=$1 log=build/last-step.log
  shift
  mkdir -p build
  "$@" >"$log" 2>&1 && return
  tail -n 30 "$log" >&2
  fail "$message"
}

# Installs those of the named Debian packages that are missing.
need_packages() {
  command -v dpkg-query >/dev/null || fail "these scripts need Debian 12 (dpkg-query not found)"
  local package missing=() as_root=()
  for package in $(printf '%s\n' "$@" | sort -u); do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "no sudo here; as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  # Some other list being out of reach must not stop us; if Debian's is, the install says so.
  "${as_root[@]}" apt-get update &>/dev/null || true
  quietly "could not install: ${missing[*]}" "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Configures a preset and builds the named targets, or all of them.
build_preset() {
  local preset=$1
  shift
  if [[ $preset == windows ]]; then scripts/lib/build-libpng; fi
  say "Building preset $preset"
  quietly "could not configure preset $preset" cmake --preset "$preset"
  cmake --build --preset "$preset" ${1:+--target "$@"} || fail "preset $preset did not build"
}

# Prints the project's C++ files, one to a line.
source_files() {
  find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -printf '%P\n' | sort
}
