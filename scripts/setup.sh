#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing), then
# runs the set-up hooks in scripts/setup.d/.
set -euo pipefail
source "$(dirname "$0")/common.sh"

wanted=$(cat "$ROOT"/scripts/packages/*.txt | sed 's/#.*//' | tr -s ' \t' '\n' | grep -v '^$' | sort -u)
missing=()
for pkg in $wanted; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  # "env" carries the variable through sudo and also runs the command when
  # there is no sudo prefix (root): a bare "$SUDO -E" would be "-E" there.
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

for hook in "$ROOT"/scripts/setup.d/*.sh; do
  [ -e "$hook" ] || continue
  bash "$hook"
done
