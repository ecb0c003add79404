#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang (AddressSanitizer and UBSan) into build-fuzz/
# and runs them. Not part of run.sh, test.sh or CI.
#   scripts/fuzz.sh                        every target for 600 s, one after another
#   scripts/fuzz.sh copydata_frame 60      one target for 60 s
#   scripts/fuzz.sh --build                build only
# Targets: copydata_frame, boardlink_records. Each run starts from build-fuzz/corpus/<target>/
# (seeded from the tests' frames on the first run, grown by every run) and leaves what it finds
# (crash-*, leak-*, timeout-*, oom-*) in build-fuzz/findings/<target>/.
source "$(dirname "$0")/common.sh"
kt_install_packages
kt_install_packages "$KT_SOURCE_DIR/scripts/fuzz-packages.txt"

BUILD_DIR="${BUILD_DIR:-$KT_SOURCE_DIR/build-fuzz}"
TARGETS=(copydata_frame boardlink_records)

export CCACHE_BASEDIR="$KT_SOURCE_DIR" CCACHE_NOHASHDIR=true
cmake -S "$KT_SOURCE_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKT_FUZZ=ON -DKT_BUILD_TESTS=OFF -DKT_BUILD_BENCHMARKS=OFF
cmake --build "$BUILD_DIR" --target "${TARGETS[@]/#/fuzz_}"
[[ "${1:-}" == "--build" ]] && exit 0

# Seeds: the frames and records the channel's tests send.
seed() {
    local corpus="$BUILD_DIR/corpus/$1"
    [[ -n "$(ls -A "$corpus" 2>/dev/null)" ]] && return 0
    mkdir -p "$corpus"
    python3 - "$1" "$corpus" <<'PY'
import struct, sys
target, corpus = sys.argv[1], sys.argv[2]
def frame(kind, tag, record, number=74):
    return struct.pack('<IQQI', number, kind, tag, len(record)) + record
pens = struct.pack('<6i', 1, 2, 1, 1, 2, 0)
point = struct.pack('<7i', 1, 3, 1200, 800, 10, 10, 0)
records = {
    'pen_status': (2, 12, pens), 'touch_point': (8, 12, point), 'hotkey': (4, 12, struct.pack('<i', 4105)),
    'config_changed': (7, 12, b''), 'four_point_connected': (12, 0, struct.pack('<i', 1)),
    'hand_over': (0, 10014, 'Übung.KTF'.encode()), 'keypad_text': (0x125B, 12, bytes(22)),
}
seeds = {}
if target == 'copydata_frame':
    for name, (kind, tag, record) in records.items():
        seeds[name] = b'\x00' + frame(kind, tag, record)
    seeds['two_in_pieces'] = b'\x06' + frame(2, 12, pens) + frame(7, 12, b'')
    seeds['not_copydata'] = b'\x00' + frame(2, 12, b'abcd', number=12)
    seeds['too_large'] = b'\x00' + struct.pack('<IQQI', 74, 2, 12, 0x7fffffff)
    seeds['answer'] = b'\x00' + struct.pack('<Iq', 74, 0)
else:
    for name, (kind, tag, record) in records.items():
        seeds[name] = struct.pack('<H', kind) + record
    seeds['short_pen_status'] = struct.pack('<H', 2) + pens[:23]
for name, data in seeds.items():
    open(f'{corpus}/{name}', 'wb').write(data)
PY
}

run() {
    local target="$1" seconds="$2"
    seed "$target"
    mkdir -p "$BUILD_DIR/findings/$target"
    echo "== fuzz_$target for $seconds s"
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$BUILD_DIR/fuzz/fuzz_$target" \
        -max_total_time="$seconds" -artifact_prefix="$BUILD_DIR/findings/$target/" \
        -print_final_stats=1 "$BUILD_DIR/corpus/$target"
}

if [[ $# -ge 1 ]]; then
    run "$1" "${2:-600}"
else
    for target in "${TARGETS[@]}"; do run "$target" 600; done
fi
