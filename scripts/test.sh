#!/usr/bin/env bash
# Sets up, builds, starts the test peers, runs every test and the extra
# checks, and stops the peers again.
set -uo pipefail
source "$(dirname "$0")/common.sh"
bash "$ROOT/scripts/setup.sh" || exit 1
bash "$ROOT/scripts/build.sh" || exit 1

export HOME="${HOME:-/root}"
export VCD_PEER_DIR="$BUILD_DIR/peers"
export VCD_PEER_ENV="$VCD_PEER_DIR/env.sh"
rm -rf "$VCD_PEER_DIR"
mkdir -p "$VCD_PEER_DIR"
: > "$VCD_PEER_ENV"

peers=()
for p in "$ROOT"/scripts/peers/*.sh; do
  [ -e "$p" ] && peers+=("$p")
done
started=()
stop_peers() {
  local i
  for ((i=${#started[@]}-1; i>=0; i--)); do
    bash "${started[$i]}" stop || true
  done
}
trap stop_peers EXIT

for p in "${peers[@]}"; do
  echo "Starting peer $(basename "$p" .sh)"
  if ! bash "$p" start; then
    echo "Peer $(basename "$p" .sh) failed to start" >&2
    exit 1
  fi
  started+=("$p")
done
# shellcheck disable=SC1090
source "$VCD_PEER_ENV"

rc=0
# Tests run side by side: each makes its own serial lines, and those that
# change a shared peer hold its lock (tests/CMakeLists.txt). VCD_TEST_JOBS
# overrides the number of parallel tests.
jobs="${VCD_TEST_JOBS:-$(nproc)}"
test_start=$EPOCHREALTIME
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 900 -j "$jobs" || rc=1
test_end=$EPOCHREALTIME
awk -v a="$test_start" -v b="$test_end" -v j="$jobs" -v l="$(cut -d' ' -f1-3 /proc/loadavg)" \
  'BEGIN { printf "Test phase: %.1f s (%d parallel tests; load average at the end %s)\n", b - a, j, l }'

for c in "$ROOT"/scripts/checks/*.sh; do
  [ -e "$c" ] || continue
  echo "Check $(basename "$c" .sh)"
  bash "$c" || rc=1
done
exit $rc
