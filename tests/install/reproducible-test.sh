#!/usr/bin/env bash
# make test-reproducible: the same source builds the same packages, byte for byte, wherever it lies.
# Copies the source tree's files (what git tracks, as they are in the work tree) into two folders of
# different names and depths, builds the packages in each with make package (its build folder named
# differently too), and compares every .deb. Both builds take the date of the source's last commit.
# Not part of make test: it builds the game twice.
#
# Usage: tests/install/reproducible-test.sh [scratch folder (default: build-reproducible)]
set -euo pipefail

source=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mkdir -p "${1:-$source/build-reproducible}" && cd "${1:-$source/build-reproducible}" && pwd)
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}
rm -rf "$scratch/a" "$scratch/second"
declare -A packageDirs=()
for copy in "a/src" "second/deeper/swapline-source"; do
    mkdir -p "$scratch/$copy"
    (cd "$source" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) |
        (cd "$scratch/$copy" && tar -xf -)
    buildDir="build-$(basename "$(dirname "$copy")")"
    echo "== make package in $scratch/$copy ($buildDir)"
    make -C "$scratch/$copy" --no-print-directory package BUILD_DIR="$buildDir" SOURCE_DATE_EPOCH="$epoch" \
        >"$scratch/${copy%%/*}.log" 2>&1 || { tail -n 30 "$scratch/${copy%%/*}.log" >&2; exit 1; }
    packageDirs[$copy]="$scratch/$copy/$buildDir-package"
done

failures=0
first="${packageDirs[a/src]}"
second="${packageDirs[second/deeper/swapline-source]}"
shopt -s nullglob
debs=("$first"/*.deb)
if ((${#debs[@]} == 0)); then
    echo "reproducible-test: no package was built" >&2
    exit 1
fi
for deb in "${debs[@]}"; do
    name=$(basename "$deb")
    if [[ ! -f "$second/$name" ]]; then
        echo "reproducible-test: $name was built only once" >&2
        failures=$((failures + 1))
    elif cmp -s "$deb" "$second/$name"; then
        echo "same: $name ($(sha256sum <"$deb" | cut -c1-16))"
    else
        echo "reproducible-test: $name differs between the two builds; the files that differ:" >&2
        rm -rf "$first/unpacked-$name" "$second/unpacked-$name"
        dpkg-deb -R "$deb" "$first/unpacked-$name"
        dpkg-deb -R "$second/$name" "$second/unpacked-$name"
        diff -r -q "$first/unpacked-$name" "$second/unpacked-$name" >&2 || true
        failures=$((failures + 1))
    fi
done
if ((failures > 0)); then
    exit 1
fi
echo "reproducible-test: the packages of two builds in different folders are identical"
