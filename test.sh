#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# Extra arguments go to ctest, for example: ./test.sh -R test_platform
source "$(dirname "$0")/scripts/common.sh"
kt_install_packages
BUILD_DIR="${BUILD_DIR:-$KT_SOURCE_DIR/build-test}"
kt_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DKT_SANITIZE=ON
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" "$@"
