#!/usr/bin/env bash
# Sets up, builds and starts the program in the per-user data folder, which
# holds its stores and settings.
set -euo pipefail
source "$(dirname "$0")/common.sh"
bash "$ROOT/scripts/setup.sh"
bash "$ROOT/scripts/build.sh"
data="${XDG_DATA_HOME:-$HOME/.local/share}/vetchemdesk"
mkdir -p "$data"
cd "$data"
exec "$BUILD_DIR/bin/vetchemdesk"
