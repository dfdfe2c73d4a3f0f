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
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 900 || rc=1

for c in "$ROOT"/scripts/checks/*.sh; do
  [ -e "$c" ] || continue
  echo "Check $(basename "$c" .sh)"
  bash "$c" || rc=1
done
exit $rc
