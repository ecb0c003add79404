#!/usr/bin/env bash
# Compiles every source file of the suite on its own, without the unity batches and the
# precompiled headers, into build-includes/ (or $BUILD_DIR), and links nothing. A file that uses a
# Qt class or one of ours without including its header builds in the ordinary batched build as
# long as a file before it in its batch brings the header in, and breaks as soon as the batches
# shift (a file added or moved) or someone builds with -DKT_UNITY_BUILD=OFF; this finds it now.
# Every failing file is reported (ninja -k 0); the exit code is ninja's. Not part of CI: it costs
# about as much CPU as the whole batched build. Extra arguments go to ninja (-j4 ...).
source "$(dirname "$0")/common.sh"
kt_install_packages
BUILD_DIR="${BUILD_DIR:-$KT_SOURCE_DIR/build-includes}"
# No debug information and no optimisation: the objects are only proof that each file compiles.
kt_configure "$BUILD_DIR" -DCMAKE_BUILD_TYPE= -DKT_UNITY_BUILD=OFF -DKT_PRECOMPILED_HEADERS=OFF \
    -DKT_WARNINGS_AS_ERRORS=ON -DKT_BUILD_TESTS=ON -DKT_BUILD_BENCHMARKS=ON
cd "$BUILD_DIR"
mapfile -t objects < <(ninja -t targets all | sed -n 's/^\(.*\.o\): .*/\1/p')
ninja -k 0 "$@" "${objects[@]}"
