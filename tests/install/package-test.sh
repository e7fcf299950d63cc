#!/usr/bin/env bash
# make test-package: the Debian packages that make package built, as a distribution would take them.
#   1. lintian (with --pedantic) finds no error and no warning in either package;
#   2. both install into a minimal Debian of this machine's release (debootstrap --variant=minbase,
#      from the Debian mirror this machine's apt uses) with their dependencies and nothing else;
#   3. the programs run there as installed, as a player: --version, a headless run, the window's
#      screenshot (which needs the GL libraries that the window loads at run time), the gift-code tool;
#   4. a purge of both, with the dependencies they pulled in, leaves the system as it was.
# Runs as root (debootstrap and chroot). Not part of make test: it downloads a minimal system.
#
# Usage: tests/install/package-test.sh <package build folder>
set -euo pipefail

packageDir=$(cd "${1:?usage: package-test.sh <package build folder>}" && pwd)
if [[ $(id -u) -ne 0 ]]; then
    echo "package-test: debootstrap and chroot need root" >&2
    exit 1
fi
shopt -s nullglob
debs=("$packageDir"/swapline_*.deb "$packageDir"/swapline-giftcode_*.deb)
if ((${#debs[@]} != 2)); then
    echo "package-test: expected swapline_*.deb and swapline-giftcode_*.deb in $packageDir" >&2
    exit 1
fi
failures=0
fail() {
    echo "package-test: FAIL: $*" >&2
    failures=$((failures + 1))
}

echo "== lintian --pedantic"
if ! lintianOut=$(lintian --pedantic --info --display-level '>=pedantic' "${debs[@]}" 2>&1); then
    fail "lintian did not run through"
fi
echo "$lintianOut" | grep -v '^running with root privileges' || true
if echo "$lintianOut" | grep -E '^[EW]: ' >/dev/null; then
    fail "lintian reports errors or warnings"
fi

# The mirror and release of this machine's own Debian, as its apt configuration names them.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=""
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$list" ]] || continue
    mirror=$(awk -v suite="$codename" '$1 == "deb" && $0 ~ (" " suite " ") { for (i = 2; i <= NF; ++i) if ($i ~ /^https?:/) { print $i; exit } }' "$list")
    [[ -n "$mirror" ]] && break
done
if [[ -z "$mirror" ]]; then
    for sources in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$sources" ]] || continue
        # deb822 stanzas: the URIs of the first one whose Suites has the release itself.
        mirror=$(awk -v suite="$codename" '
            /^$/ { if (found && uri != "") { print uri; exit } uri = ""; found = 0; next }
            /^URIs:/ { uri = $2 }
            /^Suites:/ { for (i = 2; i <= NF; ++i) if ($i == suite) found = 1 }
            END { if (found && uri != "") print uri }' "$sources" | head -n 1)
        [[ -n "$mirror" ]] && break
    done
fi
if [[ -z "$mirror" ]]; then
    echo "package-test: no Debian mirror for $codename in this machine's apt configuration" >&2
    exit 1
fi

# A fresh minimal system from a pristine one kept between runs (debootstrap takes a minute).
pristine="$packageDir/minbase-$codename"
root="$packageDir/minbase-test"
if [[ ! -x "$pristine/bin/sh" ]]; then
    echo "== debootstrap --variant=minbase $codename from $mirror"
    rm -rf "$pristine.partial"
    debootstrap --variant=minbase "$codename" "$pristine.partial" "$mirror" >"$packageDir/debootstrap.log" 2>&1 ||
        { tail -n 20 "$packageDir/debootstrap.log" >&2; echo "package-test: debootstrap failed" >&2; exit 1; }
    mv "$pristine.partial" "$pristine"
fi
cleanup() {
    if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
}
trap cleanup EXIT
cleanup
rm -rf "$root"
cp -a "$pristine" "$root"
mount -t proc proc "$root/proc"
inRoot() { chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games LANG=C.UTF-8 "$@"; }
asPlayer() {
    chroot --userspec=player:player "$root" env -i HOME=/home/player PATH=/usr/bin:/bin:/usr/games LANG=C.UTF-8 "$@"
}
# What the system holds before: every file outside the folders that change with any package
# operation or that belong to the player.
snapshot() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./var/cache -o -path ./var/lib/apt \
        -o -path ./var/lib/dpkg -o -path ./var/log -o -path ./home -o -path ./run -o -path ./dev \) -prune \
        -o -print | LC_ALL=C sort)
}
inRoot useradd --create-home --shell /bin/sh player
before=$(snapshot)

echo "== apt-get install (no recommends) ${debs[*]##*/}"
mkdir -p "$root/tmp/debs"
cp "${debs[@]}" "$root/tmp/debs/"
inRoot apt-get update -qq
inside=()
for deb in "${debs[@]}"; do inside+=("/tmp/debs/${deb##*/}"); done
if ! inRoot env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${inside[@]}" \
    >"$packageDir/install.log" 2>&1; then
    tail -n 20 "$packageDir/install.log" >&2
    fail "the packages do not install"
fi

version=$(dpkg-deb -f "${debs[0]}" Version)
echo "== the programs as installed"
for program in swapline swapline-giftcode; do
    out=$(asPlayer "$program" --version 2>&1) || fail "$program --version exited with $?"
    [[ "$out" == "$program $version" ]] || fail "$program --version: '$out', not '$program $version'"
done
[[ "$(inRoot sh -c 'command -v swapline')" == /usr/games/swapline ]] || fail "swapline is not /usr/games/swapline"
out=$(asPlayer swapline --headless --bot 1 --runs 1 --max-seconds 5 2>&1) || fail "a headless run exited with $?: $out"
[[ "$out" == *'"run":0'* ]] || fail "a headless run printed: $out"
# The window's screenshot, with no display: the drawing context of the GL libraries alone.
out=$(asPlayer swapline --screenshot /home/player/shot.png 2>&1) || fail "swapline --screenshot exited with $?: $out"
if [[ "$(head -c 8 "$root/home/player/shot.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]]; then
    fail "swapline --screenshot wrote no PNG"
else
    cp "$root/home/player/shot.png" "$packageDir/minbase-screenshot.png"
fi
key=$(asPlayer swapline-giftcode new-key 2>&1) || fail "swapline-giftcode new-key exited with $?"
[[ "$key" =~ ^[0-9a-f]{64}$ ]] || fail "swapline-giftcode new-key printed: $key"
inRoot sh -c 'zcat /usr/share/man/man6/swapline.6.gz | grep -q "^\.SH FILES"' || fail "the man page has no FILES"
inRoot test -s /usr/share/doc/swapline/copyright || fail "no /usr/share/doc/swapline/copyright"

echo "== apt-get purge --autoremove swapline swapline-giftcode"
inRoot env DEBIAN_FRONTEND=noninteractive apt-get purge -y --autoremove swapline swapline-giftcode \
    >"$packageDir/purge.log" 2>&1 || fail "the purge failed"
for package in swapline swapline-giftcode; do
    if inRoot dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q installed; then
        fail "$package is still installed"
    fi
done
after=$(snapshot)
left=$(comm -13 <(echo "$before") <(echo "$after"))
gone=$(comm -23 <(echo "$before") <(echo "$after"))
[[ -z "$left" ]] || fail "the purge left files behind:
$left"
[[ -z "$gone" ]] || fail "installing and purging took away what was there:
$gone"

if ((failures > 0)); then
    echo "package-test: $failures problem(s)" >&2
    exit 1
fi
echo "package-test: both packages pass lintian, install into a minimal $codename, run there and purge cleanly"
