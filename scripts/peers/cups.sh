#!/usr/bin/env bash
# Test peer: a private CUPS server with a cups-pdf queue "PDF" as the default
# printer, so the report's direct print can be checked end to end.
#
# start: runs cupsd on 127.0.0.1 (a free port) with its own configuration,
#        spool and output in a folder of its own under /tmp (CUPS runs the
#        filters as its unprivileged user, which must read the spool and the
#        queue's PPD wherever the build folder sits: a clone under a private
#        home folder, say), adds the queue on the cups-pdf instance
#        "vcd<port>", whose settings file /etc/cups/cups-pdf-vcd<port>.conf
#        sets the output folder ("Out"; the backend runs as root), so runs
#        side by side never share it, and appends to $VCD_PEER_ENV:
#          CUPS_SERVER        the server, for libcups and so for Qt
#          VCD_CUPS_PORT      its port
#          VCD_CUPS_PDF_DIR   where printed jobs land as PDF files
#          VCD_CUPS_LOG       the server's error log (kept under $VCD_PEER_DIR/cups)
#        A job that fails is aborted; the queue goes on with the next.
# stop:  ends cupsd, removes the instance's settings file and the /tmp folder.
set -euo pipefail

: "${VCD_PEER_DIR:?VCD_PEER_DIR must name the peer state folder}"
STATE="$VCD_PEER_DIR/cups"
PIDFILE="$STATE/cupsd.pid"
INSTANCE_FILE="$STATE/instance"
BASE_FILE="$STATE/base"
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

stop_server() {
  [ -f "$PIDFILE" ] || return 0
  local pid
  pid=$(cat "$PIDFILE")
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  rm -f "$PIDFILE"
  if [ -f "$INSTANCE_FILE" ]; then
    rm -f "/etc/cups/cups-pdf-$(cat "$INSTANCE_FILE").conf"
    rm -f "$INSTANCE_FILE"
  fi
  if [ -f "$BASE_FILE" ]; then
    local base
    base=$(cat "$BASE_FILE")
    case "$base" in /tmp/vcd-cups.*) rm -rf "$base" ;; esac
    rm -f "$BASE_FILE"
  fi
}

case "${1:-}" in
  start)
    stop_server
    rm -rf "$STATE"
    mkdir -p "$STATE/log"
    BASE=$(mktemp -d /tmp/vcd-cups.XXXXXX)
    echo "$BASE" > "$BASE_FILE"
    chmod 0755 "$BASE"
    mkdir -p "$BASE"/{conf/ppd,conf/ssl,spool/tmp,cache,state,run,out}
    chmod 0777 "$BASE/out"
    chmod 1777 "$BASE/spool/tmp"

    port=""
    for p in $(seq 18631 18731); do
      if ! port_in_use "$p"; then port=$p; break; fi
    done
    [ -n "$port" ] || { echo "cups: no free port" >&2; exit 1; }

    cat > "$BASE/conf/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
Listen $BASE/run/cups.sock
Browsing Off
DefaultAuthType None
DefaultShared No
LogLevel warn
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
    cat > "$BASE/conf/cups-files.conf" <<CONF
ServerRoot $BASE/conf
RequestRoot $BASE/spool
TempDir $BASE/spool/tmp
CacheDir $BASE/cache
StateDir $BASE/state
ErrorLog $STATE/log/error_log
AccessLog $STATE/log/access_log
PageLog $STATE/log/page_log
SystemGroup root
FileDevice No
Printcap $BASE/conf/printcap
CONF

    # cups-pdf reads its settings from /etc/cups only: a device URI
    # cups-pdf:/NAME reads /etc/cups/cups-pdf-NAME.conf.
    instance="vcd$port"
    echo "$instance" > "$INSTANCE_FILE"
    cat > "/etc/cups/cups-pdf-$instance.conf" <<CONF
Out $BASE/out
AnonDirName $BASE/out
Label 0
Grp root
UserUMask 0000
DecodeHexStrings 1
CONF

    cupsd -f -c "$BASE/conf/cupsd.conf" -s "$BASE/conf/cups-files.conf" >"$STATE/log/cupsd.out" 2>&1 &
    echo $! > "$PIDFILE"
    up=""
    for _ in $(seq 100); do
      if lpstat -h "127.0.0.1:$port" -r 2>/dev/null | grep -q 'is running'; then up=1; break; fi
      kill -0 "$(cat "$PIDFILE")" 2>/dev/null || break
      sleep 0.1
    done
    if [ -z "$up" ]; then
      echo "cups: cupsd did not start" >&2
      cat "$STATE/log/cupsd.out" "$STATE/log/error_log" 2>/dev/null >&2 || true
      stop_server
      exit 1
    fi
    lpadmin -h "127.0.0.1:$port" -p PDF -v "cups-pdf:/$instance" -E -P "$PPD" \
      -o printer-error-policy=abort-job
    lpadmin -h "127.0.0.1:$port" -d PDF
    if ! lpstat -h "127.0.0.1:$port" -d | grep -q 'PDF'; then
      echo "cups: the PDF queue is not the default printer" >&2
      stop_server
      exit 1
    fi
    {
      echo "export CUPS_SERVER=127.0.0.1:$port"
      echo "export VCD_CUPS_PORT=$port"
      echo "export VCD_CUPS_PDF_DIR=$BASE/out"
      echo "export VCD_CUPS_LOG=$STATE/log/error_log"
    } >> "$VCD_PEER_ENV"
    ;;
  stop)
    stop_server
    ;;
  *)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
