# Shared by the scripts: paths and the privilege prefix.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${VCD_BUILD_DIR:-$ROOT/build}"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
export ROOT BUILD_DIR SUDO
