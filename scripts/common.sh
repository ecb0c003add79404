# Sourced by run.sh and test.sh: installs what is missing, then configures and builds one build folder.
set -euo pipefail

KT_SOURCE_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# kt_install_packages [list file...]: the packages of the lists given, or of both of ours: what the
# build and the tests need (scripts/packages-build.txt) and what the programs need at run time
# (scripts/packages-run.txt). run.sh and test.sh install both, so that either command leaves a
# machine that builds, tests and runs everything the board offers.
kt_install_packages() {
    local lists=("$@")
    [[ ${#lists[@]} -eq 0 ]] && lists=("$KT_SOURCE_DIR/scripts/packages-build.txt" "$KT_SOURCE_DIR/scripts/packages-run.txt")
    local missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done < <(cat "${lists[@]}")
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# kt_configure <build folder> [cmake options...]: configures with the cache settings every build shares.
kt_configure() {
    local dir="$1"; shift
    # One cache for every clone on this machine: CI builds a fresh clone in another folder.
    export CCACHE_BASEDIR="$KT_SOURCE_DIR"
    export CCACHE_NOHASHDIR=true
    export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
    # The precompiled headers (cmake/KtPrecompiled.cmake) are cached too only with these.
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
    cmake -S "$KT_SOURCE_DIR" -B "$dir" -G Ninja "$@"
}

# kt_build <build folder> [cmake options...]
kt_build() {
    kt_configure "$@"
    cmake --build "$1"
}
