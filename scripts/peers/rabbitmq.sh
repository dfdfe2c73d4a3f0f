#!/usr/bin/env bash
# Test peer: a RabbitMQ broker standing in for the cloud's notification broker.
# Listens on 127.0.0.1 only, on a free port; node state, logs and the Erlang
# cookie live under $VCD_PEER_DIR/rabbitmq.
#
# start: appends export lines to $VCD_PEER_ENV:
#          VCD_AMQP_HOST, VCD_AMQP_PORT, VCD_AMQP_USER, VCD_AMQP_PASSWORD
#          VCD_RABBIT_NODENAME, VCD_RABBIT_HOME (HOME holding the cookie that
#          rabbitmqctl needs, e.g. to restart the broker inside a test)
# stop:  stops the node.
set -euo pipefail

# Debian's wrappers in /usr/sbin switch to the rabbitmq user when run as root,
# which loses our HOME and folders: call the real scripts.
RBIN=/usr/lib/rabbitmq/bin

: "${VCD_PEER_DIR:?VCD_PEER_DIR must name the peer state folder}"
BASE="$VCD_PEER_DIR/rabbitmq"

random_secret() { head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n'; }
port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

node_env() {
  export HOME="$BASE/home"
  export RABBITMQ_NODENAME="$(cat "$BASE/nodename")"
  export RABBITMQ_NODE_IP_ADDRESS=127.0.0.1
  export ERL_EPMD_ADDRESS=127.0.0.1
  export RABBITMQ_MNESIA_BASE="$BASE/mnesia"
  export RABBITMQ_LOG_BASE="$BASE/log"
  export RABBITMQ_CONFIG_FILE="$BASE/rabbitmq"
  export RABBITMQ_ENABLED_PLUGINS_FILE="$BASE/enabled_plugins"
  export RABBITMQ_PID_FILE="$BASE/rabbit.pid"
}

ctl() { "$RBIN/rabbitmqctl" -q -n "$RABBITMQ_NODENAME" "$@"; }

case "${1:-}" in
start)
  : "${VCD_PEER_ENV:?VCD_PEER_ENV must name the peer environment file}"
  rm -rf "$BASE"
  mkdir -p "$BASE/home" "$BASE/mnesia" "$BASE/log"
  echo "vcdrabbit$$@localhost" > "$BASE/nodename"
  echo "[]." > "$BASE/enabled_plugins"
  node_env
  port=""
  for _ in $(seq 20); do
    p=$((20000 + RANDOM % 20000))
    if ! port_in_use "$p" && ! port_in_use $((p + 20000)); then
      port=$p
      break
    fi
  done
  [ -n "$port" ] || { echo "no free port for rabbitmq" >&2; exit 1; }
  export RABBITMQ_NODE_PORT="$port"
  export RABBITMQ_DIST_PORT=$((port + 20000))
  # The node keeps the ports it was started with: store them for restarts.
  printf 'listeners.tcp.default = 127.0.0.1:%s\nloopback_users = none\n' "$port" > "$BASE/rabbitmq.conf"
  "$RBIN/rabbitmq-server" -detached >"$BASE/start.log" 2>&1
  # await_startup gives up at once while the node has not registered yet.
  up=no
  for _ in $(seq 120); do
    if timeout 60 "$RBIN/rabbitmqctl" -q -n "$RABBITMQ_NODENAME" await_startup >>"$BASE/start.log" 2>&1; then
      up=yes
      break
    fi
    sleep 1
  done
  if [ "$up" != yes ]; then
    echo "rabbitmq did not start" >&2
    tail -n 30 "$BASE/start.log" "$BASE"/log/*.log >&2 2>/dev/null || true
    exit 1
  fi
  password=$(random_secret)
  ctl add_user vcdtest "$password" >/dev/null
  ctl set_permissions -p / vcdtest ".*" ".*" ".*" >/dev/null
  ctl delete_user guest >/dev/null || true
  {
    echo "export VCD_AMQP_HOST=127.0.0.1"
    echo "export VCD_AMQP_PORT=$port"
    echo "export VCD_AMQP_USER=vcdtest"
    echo "export VCD_AMQP_PASSWORD=$password"
    echo "export VCD_RABBIT_NODENAME=$RABBITMQ_NODENAME"
    echo "export VCD_RABBIT_HOME=$HOME"
  } >> "$VCD_PEER_ENV"
  echo "rabbitmq: 127.0.0.1:$port"
  ;;
stop)
  [ -f "$BASE/nodename" ] || exit 0
  node_env
  timeout 60 "$RBIN/rabbitmqctl" -q -n "$RABBITMQ_NODENAME" stop >/dev/null 2>&1 || true
  ;;
*)
  echo "usage: $0 start|stop" >&2
  exit 2
  ;;
esac
