#!/usr/bin/env bash
# Makes sure every Debian package that the build, the tests and the desktop game need is installed.
# As root it installs what is missing; otherwise it prints the command to run and fails.
# This list is the one place that names the packages: a new dependency is one more line here.
# With --peer it also installs what tools/peer-compare.py needs (the Godot 3.2 performance peer);
# the build and the tests never need it.
set -euo pipefail

packages=(
    build-essential
    cmake
    pkg-config
    libsqlite3-dev
    nlohmann-json3-dev
    libcli11-dev
    libtomlplusplus-dev
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    libsdl2-dev
    libsdl2-ttf-dev
    libsdl2-mixer-dev
    libepoxy-dev
    libsodium-dev
    libpng-dev
    fonts-dejavu-core
    help2man
    desktop-file-utils
    appstream
    xvfb
    xauth
    clang-14
    libclang-rt-14-dev
)

# Optional: only for the side-by-side comparison with the performance peer.
peerPackages=(
    godot3-server
)
if [[ "${1:-}" == "--peer" ]]; then
    packages+=("${peerPackages[@]}")
fi

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "ensure-deps: dpkg-query not found; this set-up expects Debian. Install the equivalents of: ${packages[*]}" >&2
    exit 1
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

install=(apt-get install -y --no-install-recommends "${missing[@]}")
if [[ $(id -u) -ne 0 ]]; then
    echo "ensure-deps: missing Debian packages: ${missing[*]}" >&2
    echo "Run as root: apt-get update && DEBIAN_FRONTEND=noninteractive ${install[*]}" >&2
    exit 1
fi

echo "ensure-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
"${install[@]}"
