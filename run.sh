#!/usr/bin/env bash
# Builds the suite and starts the board program (which starts the device server beside it).
source "$(dirname "$0")/scripts/common.sh"
kt_install_packages
BUILD_DIR="${BUILD_DIR:-$KT_SOURCE_DIR/build}"
kt_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT_BUILD_TESTS=OFF -DKT_BUILD_BENCHMARKS=OFF
# The ink capture library reports pen points only once it is registered (its DllRegisterServer).
"$BUILD_DIR/bin/RegisterServer" "$BUILD_DIR/bin/libQuillmark.so" > /dev/null
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "The board program needs a graphical display, and none is set (DISPLAY is empty)." >&2
    echo "Start it from a desktop session, or under a virtual one: xvfb-run -a ./run.sh" >&2
    exit 2
fi
exec "$BUILD_DIR/bin/Sprel Pro V2.0" "$@"
