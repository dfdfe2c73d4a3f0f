#!/usr/bin/env bash
# Runs the set-up script's install branch, which only a fresh machine takes,
# with recording stand-ins for dpkg-query, apt-get, sudo, id and the font
# tools on PATH: once as root and once as a user with sudo. Every package
# must be asked for, every privileged command must run (through sudo only
# for the user), and a machine that has everything must install nothing.
set -euo pipefail
source "$(dirname "$0")/../common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs="$work/bin"
mkdir -p "$stubs"

stub() { # name, body
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$stubs/$1"
  chmod +x "$stubs/$1"
}
stub id 'if [ "${1:-}" = "-u" ]; then echo "$FAKE_UID"; else exec /usr/bin/id "$@"; fi'
stub dpkg-query 'if [ "$FAKE_INSTALLED" = 1 ]; then printf "install ok installed"; else exit 1; fi'
stub sudo 'echo "sudo $*" >>"$FAKE_LOG"; while [ "${1:-}" != "${1#-}" ]; do shift; done; exec "$@"'
stub apt-get 'echo "apt-get DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} uid=$(id -u) via=${FAKE_VIA:-} $*" >>"$FAKE_LOG"'
stub install 'echo "install $*" >>"$FAKE_LOG"'
stub fc-cache 'echo "fc-cache $*" >>"$FAKE_LOG"'
stub fc-match 'echo "Noto Sans CJK SC"'
stub cmp 'exit 1'

wanted=$(cat "$ROOT"/scripts/packages/*.txt | sed 's/#.*//' | tr -s ' \t' '\n' | grep -v '^$' | sort -u)
fail=0
problem() { echo "setup check ($1): $2" >&2; fail=1; }

run_setup() { # uid, installed(0/1) -> log file
  local log="$work/log.$1.$2"
  : >"$log"
  if ! PATH="$stubs:$PATH" FAKE_UID="$1" FAKE_INSTALLED="$2" FAKE_LOG="$log" \
      bash "$ROOT/scripts/setup.sh" >"$work/out.$1.$2" 2>&1; then
    problem "uid $1" "scripts/setup.sh failed:"
    cat "$work/out.$1.$2" >&2
  fi
  echo "$log"
}

for uid in 0 1000; do
  who=$([ "$uid" = 0 ] && echo root || echo user)
  log=$(run_setup "$uid" 0)
  grep -q '^apt-get DEBIAN_FRONTEND=noninteractive .* update' "$log" || problem "$who" "no apt-get update"
  install_line=$(grep '^apt-get DEBIAN_FRONTEND=noninteractive .* install ' "$log" || true)
  [ -n "$install_line" ] || problem "$who" "no apt-get install"
  for pkg in $wanted; do
    grep -qw -- "$pkg" <<<"$install_line" || problem "$who" "package $pkg not installed"
  done
  grep -q '^install ' "$log" || problem "$who" "the font alias was not installed"
  if [ "$uid" = 0 ]; then
    ! grep -q '^sudo ' "$log" || problem "$who" "sudo used as root"
  else
    [ "$(grep -c '^sudo .*apt-get' "$log")" = 2 ] || problem "$who" "apt-get not run through sudo"
    grep -q '^sudo install ' "$log" || problem "$who" "the font alias not installed through sudo"
  fi
  log=$(run_setup "$uid" 1)
  ! grep -q '^apt-get' "$log" || problem "$who" "apt-get ran although everything is installed"
done

[ "$fail" = 0 ] && echo "setup: install branch works as root and as a user with sudo"
exit "$fail"
