#!/usr/bin/env bash
# Makes sure the Debian packages that a target needs are installed. As root it installs what is
# missing; otherwise it prints the command to run and fails. This file is the one place that names
# the packages, in lists by purpose: a new dependency is one more line in its list.
#
#   (no option)       the game's build and the tests: make build, make test, make bench
#   --game            the game's build alone: make run, make install (no test or benchmark library)
#   --package         the game's build and the Debian packaging tools: make package
#   --package-test    that, and lintian and debootstrap: make test-package
#   --fuzz            the game's build and clang with its fuzzing runtime: make fuzz
#   --web             adds what the browser version needs (make web, make test-web): Debian's
#                     emscripten with the Node.js modules its optimiser loads, the header-only
#                     libraries it compiles, the icon converter and Chromium for the browser test;
#                     then the npm packages of tests/web/ as its lock file pins them (the browser
#                     driver, and the SQLite sources the build compiles), from npm's cache when it
#                     has them, and not at all when node_modules/ already matches the lock file.
#   --peer            adds what tools/peer-compare.py needs (the Godot 3.2 performance peer); the
#                     build and the tests never need it.
set -euo pipefail

# The game's build: the compiler, the libraries the programs link, the font built into them, and
# help2man for the man pages.
gamePackages=(
    build-essential
    cmake
    pkg-config
    libsqlite3-dev
    nlohmann-json3-dev
    libcli11-dev
    libtomlplusplus-dev
    libsdl2-dev
    libsdl2-ttf-dev
    libsdl2-mixer-dev
    libepoxy-dev
    libsodium-dev
    libpng-dev
    fonts-dejavu-core
    help2man
)
# The tests and benchmarks: their libraries, a screen for the windowed tests, and the validators of
# the installed desktop entry and metadata.
testPackages=(
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    xvfb
    xauth
    desktop-file-utils
    appstream
)
# The Debian packages' build: dpkg-buildflags, dpkg-shlibdeps and dpkg-parsechangelog.
packagePackages=(
    dpkg-dev
)
# Their test: lintian, and debootstrap for the minimal Debian they are installed into.
packageTestPackages=(
    lintian
    debootstrap
)
fuzzPackages=(
    clang-14
    libclang-rt-14-dev
)
# Optional: only for the side-by-side comparison with the performance peer.
peerPackages=(
    godot3-server
)
# The browser version (platform/web/) and its test (tests/web/).
webPackages=(
    emscripten
    node-acorn
    nodejs
    libstb-dev
    librsvg2-bin
    chromium
)
packages=("${gamePackages[@]}")
tests=1
web=0
for option in "$@"; do
    case "$option" in
        --game) tests=0 ;;
        --package) tests=0; packages+=("${packagePackages[@]}") ;;
        --package-test) tests=0; packages+=("${packagePackages[@]}" "${packageTestPackages[@]}") ;;
        --fuzz) tests=0; packages+=("${fuzzPackages[@]}") ;;
        --peer) packages+=("${peerPackages[@]}") ;;
        --web)
            packages+=("${webPackages[@]}")
            # Some Node.js packagings carry npm themselves (and conflict with Debian's npm).
            if ! command -v npm >/dev/null 2>&1; then packages+=(npm); fi
            web=1
            ;;
        *)
            echo "ensure-deps: unknown option $option (--game, --package, --package-test, --fuzz, --web, --peer)" >&2
            exit 2
            ;;
    esac
done
if ((tests)); then packages+=("${testPackages[@]}"); fi

# The npm packages of the browser test, once the Debian packages are there.
installNpmPackages() {
    local folder
    folder="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/web"
    # npm notes what it installed in node_modules/.package-lock.json: the same as the lock file's
    # packages means nothing to do (and no network to ask).
    if [[ -f "$folder/node_modules/.package-lock.json" ]] &&
        node -e '
            const [lock, installed] = process.argv.slice(1).map((f) => JSON.parse(require("fs").readFileSync(f, "utf8")).packages);
            const same = (a, b) => Object.keys(a).filter((k) => k !== "").every((k) => b[k] && b[k].version === a[k].version && b[k].integrity === a[k].integrity);
            process.exit(same(lock, installed) ? 0 : 1);' "$folder/package-lock.json" "$folder/node_modules/.package-lock.json"; then
        return 0
    fi
    echo "ensure-deps: installing the npm packages of tests/web (package-lock.json)"
    # No install scripts: the packages' own native builds and downloads are not wanted here.
    (cd "$folder" && npm ci --ignore-scripts --prefer-offline --no-audit --no-fund)
}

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
    if ((web)); then installNpmPackages; fi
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
if ((web)); then installNpmPackages; fi
