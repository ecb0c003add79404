#!/usr/bin/env bash
# Copies the manual's pictures (docs/manual/pictures.txt) from the screenshot folder of a build
# whose tests have run (./test.sh), into docs/manual/images/. Commit what changed.
#   scripts/update-manual-pictures.sh [build folder]     (build-test/ by default)
set -euo pipefail
source="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shots="${KT_SCREENSHOT_DIR:-${1:-$source/build-test}/screenshots}"
missing=0
while read -r picture taken; do
    [[ -z "$picture" || "$picture" == \#* ]] && continue
    if [[ -f "$shots/$taken" ]]; then
        cp "$shots/$taken" "$source/docs/manual/images/$picture"
    else
        echo "Not in $shots: $taken (for $picture); run the tests first (./test.sh)." >&2
        missing=1
    fi
done < "$source/docs/manual/pictures.txt"
exit $missing
