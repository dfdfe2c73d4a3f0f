#!/usr/bin/env bash
# Builds the frame parser fuzzer (clang, libFuzzer, ASan, UBSan) into its own
# folder and runs it for a bounded time. Any crash, sanitizer report or
# memory beyond the limit fails the check.
#   VCD_FUZZ_SECONDS  run time (default 60)
set -euo pipefail
source "$(dirname "$0")/../common.sh"

OUT="$BUILD_DIR/fuzz"
SECONDS_TO_RUN="${VCD_FUZZ_SECONDS:-60}"

CC=clang CXX=clang++ cmake -S "$ROOT/tests/fuzz" -B "$OUT" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$OUT"

# Seeds: a good reply frame, two frames with a split-worthy chunking, noise.
corpus="$OUT/corpus"
rm -rf "$corpus"
mkdir -p "$corpus"
frame_hex() { # payload -> frame as hex
  local p="$1" hex ck=0 b
  hex=$(printf '%s' "$p" | od -An -tx1 | tr -d ' \n')
  hex="ad7ceffd$(printf '%08x' "${#p}")$hex"
  for ((i = 0; i < ${#hex}; i += 2)); do ck=$((ck ^ 16#${hex:i:2})); done
  printf '%s%02x' "$hex" "$ck"
}
to_bin() { printf "$(printf '%s' "$1" | sed 's/../\\x&/g')"; }
f1=$(frame_hex '{"CMD":"ReMachineID","MachineID":"VET-1"}')
f2=$(frame_hex '{"CMD":"ReResultSize","ResultSize":3}')
to_bin "00$(printf '%02x' $(( ${#f1} / 2 )))$f1" >"$corpus/one"
to_bin "000a${f1:0:20}30${f1:20}$f2" >"$corpus/split"
to_bin "0010aabbad7cefad7ceffd7fffffff0000ad7c" >"$corpus/noise"
to_bin "01$(printf '%s' '{"CMD":"ReResultQuery","rowid":1}' | od -An -tx1 | tr -d ' \n')0305070b" >"$corpus/roundtrip"

log="$OUT/fuzz.log"
if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=64 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$OUT/fuzz_framecodec" -max_total_time="$SECONDS_TO_RUN" -rss_limit_mb=512 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$OUT/" "$corpus" >"$log" 2>&1; then
  echo "fuzz: the frame parser failed, see $log" >&2
  tail -n 60 "$log" >&2
  exit 1
fi
grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" || true
echo "fuzz: frame parser ran ${SECONDS_TO_RUN}s without a finding"
