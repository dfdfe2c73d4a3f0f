#!/usr/bin/env bash
# Test peer: three serial lines made of socat pty pairs, for the benchmarks
# and for trying the program by hand. The tests make lines of their own
# (tests/support/ptylines.h), so tests run side by side never share one.
#   $VCD_PEER_DIR/pty/near1..3  the program's ends (the port scan finds them
#                               through VETCHEMDESK_EXTRA_PORTS)
#   $VCD_PEER_DIR/pty/far1..3   the analyzer's ends, where a test starts the
#                               simulated analyzer (bin/simanalyzer --port ...)
# start: creates the pairs and appends to $VCD_PEER_ENV:
#          VETCHEMDESK_EXTRA_PORTS, VCD_PTY_NEAR_1..3, VCD_PTY_FAR_1..3
# stop:  ends the socat processes.
set -euo pipefail

: "${VCD_PEER_DIR:?VCD_PEER_DIR must name the peer state folder}"
BASE="$VCD_PEER_DIR/pty"
PAIRS=3

stop_pairs() {
  local f pid
  for f in "$BASE"/socat*.pid; do
    [ -e "$f" ] || continue
    pid=$(cat "$f")
    kill "$pid" 2>/dev/null || true
    rm -f "$f"
  done
}

case "${1:-}" in
  start)
    : "${VCD_PEER_ENV:?VCD_PEER_ENV must name the environment file}"
    command -v socat >/dev/null || { echo "pty.sh: socat is not installed" >&2; exit 1; }
    mkdir -p "$BASE"
    stop_pairs
    for i in $(seq "$PAIRS"); do
      rm -f "$BASE/near$i" "$BASE/far$i"
      socat pty,raw,echo=0,link="$BASE/near$i" pty,raw,echo=0,link="$BASE/far$i" \
        >"$BASE/socat$i.log" 2>&1 &
      echo $! >"$BASE/socat$i.pid"
    done
    for i in $(seq "$PAIRS"); do
      for _ in $(seq 50); do
        [ -e "$BASE/near$i" ] && [ -e "$BASE/far$i" ] && break
        sleep 0.1
      done
      if ! [ -e "$BASE/near$i" ] || ! [ -e "$BASE/far$i" ]; then
        echo "pty.sh: pair $i did not come up" >&2
        cat "$BASE/socat$i.log" >&2 || true
        stop_pairs
        exit 1
      fi
    done
    {
      extra=""
      for i in $(seq "$PAIRS"); do
        extra="${extra:+$extra:}$BASE/near$i"
        echo "export VCD_PTY_NEAR_$i='$BASE/near$i'"
        echo "export VCD_PTY_FAR_$i='$BASE/far$i'"
      done
      echo "export VETCHEMDESK_EXTRA_PORTS='$extra'"
    } >>"$VCD_PEER_ENV"
    ;;
  stop)
    stop_pairs
    ;;
  *)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
