#!/usr/bin/env bash
# Brings every translation source (translations/<domain>/<domain><id>.ts) up to date with the code:
# lupdate adds the new texts, unfinished, to each language and drops those gone from the code.
# Translate the unfinished ones (Qt Linguist: linguist <file.ts>) and commit the sources;
# test_translations fails while one lacks a text.
#   scripts/update-translations.sh [build folder]     (build-test/ by default, configured if new)
set -euo pipefail
source "$(dirname "$0")/common.sh"
dir="${1:-$KT_SOURCE_DIR/build-test}"
[[ -f "$dir/CMakeCache.txt" ]] || cmake -S "$KT_SOURCE_DIR" -B "$dir" -G Ninja > /dev/null
cmake --build "$dir" --target update_translations
