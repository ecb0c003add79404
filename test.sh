#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# Extra arguments go to ctest, for example: ./test.sh -R test_platform
source "$(dirname "$0")/scripts/common.sh"
kt_install_packages
BUILD_DIR="${BUILD_DIR:-$KT_SOURCE_DIR/build-test}"
# Warnings are errors here, as in CI, which runs this script (cmake/KtTargets.cmake).
kt_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DKT_SANITIZE=ON -DKT_WARNINGS_AS_ERRORS=ON -DKT_BOARD_SHARED_LIBRARIES=ON
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" "$@"
