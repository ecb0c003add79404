#!/usr/bin/env bash
# Builds the suite's Debian packages with Debian's tools (dpkg-buildpackage -b, debhelper) from a
# copy of this tree in a scratch folder, then checks them with lintian. The packages (sprel-pro,
# sprel-pro-server and their debug symbols) land in the folder given, build-deb/ by default:
#   scripts/build-debs.sh [folder]      then:  sudo apt-get install ./build-deb/*.deb
# The build's own packages (debian/control's Build-Depends) are installed first when missing.
set -euo pipefail

src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(mkdir -p "${1:-$src/build-deb}" && cd "${1:-$src/build-deb}" && pwd)"
version="$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The tracked files as they are in the working tree, without any build folder.
tree="$work/sprel-pro-$version"
mkdir -p "$tree"
git -C "$src" ls-files -z | tar -C "$src" --null -T - -cf - | tar -C "$tree" -xf -

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
if ! (cd "$tree" && dpkg-checkbuilddeps > /dev/null 2>&1); then
    $sudo apt-get update -q
    (cd "$tree" && DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -q ./)
fi

# The compiler cache of the developer's builds serves this build too (debhelper gives it a home of
# its own).
if command -v ccache > /dev/null; then
    export CCACHE_DIR="${CCACHE_DIR:-$(ccache -k cache_dir)}" CCACHE_BASEDIR="$tree" CCACHE_NOHASHDIR=true
fi
(cd "$tree" && dpkg-buildpackage -b -us -uc -j"${KT_DEB_JOBS:-$(nproc)}")
mv "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$out"/
echo "Packages in $out:"
ls "$out"
lintian --info "$out"/sprel-pro_"$version"_*.changes
