#!/usr/bin/env bash
# Test peer: two MariaDB servers standing in for the cloud's two regions.
#   region "cn" listens on 127.0.0.1:$VCD_MYSQL_PORT
#   region "en" listens on 127.0.0.2:$VCD_MYSQL_PORT (same port, other address,
#   so a test sees that a region change really goes to the other host)
# Each holds the database "quib" with the three cloud tables and fixture rows
# that differ only where a test tells the regions apart (the passwords).
#
# start: installs both data folders under $VCD_PEER_DIR/mariadb, starts the
#        servers and appends export lines to $VCD_PEER_ENV:
#          VCD_MYSQL_HOST, VCD_MYSQL_HOST2, VCD_MYSQL_PORT, VCD_MYSQL_DATABASE,
#          VCD_MYSQL_USER, VCD_MYSQL_PASSWORD             (least-privilege account)
#          VCD_MYSQL_ADMIN_USER, VCD_MYSQL_ADMIN_PASSWORD (fixture changes, KILL)
# stop:  shuts both servers down.
set -euo pipefail

: "${VCD_PEER_DIR:?VCD_PEER_DIR must name the peer state folder}"
BASE="$VCD_PEER_DIR/mariadb"

random_secret() { head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n'; }

port_in_use() { (exec 3<>"/dev/tcp/$1/$2") 2>/dev/null; }

server_pids() { cat "$BASE"/*/mariadbd.pid 2>/dev/null || true; }

stop_servers() {
  local pid
  for pid in $(server_pids); do
    kill "$pid" 2>/dev/null || true
  done
  for pid in $(server_pids); do
    for _ in $(seq 300); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
  done
  rm -f "$BASE"/*/mariadbd.pid
}

# $1 folder, $2 address, $3 port; returns non-zero when the server is not up in 30 s.
start_server() {
  local dir="$1" addr="$2" port="$3"
  mariadbd --no-defaults --user=root --datadir="$dir/data" --tmpdir="$dir/tmp" \
    --socket="$SOCKDIR/$(basename "$dir").sock" --port="$port" \
    --bind-address="$addr" --pid-file="$dir/mariadbd.pid" \
    --skip-name-resolve --innodb-buffer-pool-size=64M \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_nopad_bin \
    --log-error="$dir/error.log" >/dev/null 2>&1 &
  for _ in $(seq 300); do
    if mariadb-admin --no-defaults -S "$SOCKDIR/$(basename "$dir").sock" -uroot ping >/dev/null 2>&1; then
      return 0
    fi
    kill -0 $! 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# $1 folder, $2 region ("cn" or "en")
load_fixture() {
  local sock="$SOCKDIR/$(basename "$1").sock" region="$2"
  mariadb --no-defaults -S "$sock" -uroot <<SQL
-- utf8mb4_nopad_bin: device serials and passwords compare byte for byte,
-- case and trailing spaces included, the same way the local SQLite store
-- compares them; the PAD SPACE collations would make 'A1 ' equal 'A1'.
CREATE DATABASE quib CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin;
USE quib;

-- Read by position: 1 serial number, 2 password.
CREATE TABLE device_register (
  id             INT AUTO_INCREMENT PRIMARY KEY,
  devicename     VARCHAR(255) NOT NULL,
  devicepassword VARCHAR(255) NOT NULL,
  state          INT NOT NULL DEFAULT 1,
  KEY (devicename)
) ENGINE=InnoDB;

-- Read by position: 0 key, 2 test time, 3 error code, 4 serial, 5 panel id,
-- 7 panel index, 8 panel lot, 9 patient text, 12 results text, 15 state;
-- softversion and resultserr by name.
CREATE TABLE report_card (
  id          BIGINT AUTO_INCREMENT PRIMARY KEY,
  rowid       INT,
  chkdatetime DATETIME,
  errcode     INT,
  machineid   VARCHAR(255) NOT NULL,
  panelid     INT,
  kbway       INT,
  panelindex  INT,
  panellot    INT,
  patientinfo TEXT,
  softversion VARCHAR(64),
  summary     TEXT,
  testresults MEDIUMTEXT,
  zipname     VARCHAR(255),
  resultserr  INT NOT NULL DEFAULT 0,
  state       INT NOT NULL DEFAULT 1,
  uploadtime  TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  KEY (machineid, resultserr, id)
) ENGINE=InnoDB;

CREATE TABLE deviceinfomation (
  id         INT AUTO_INCREMENT PRIMARY KEY,
  devicename VARCHAR(255) NOT NULL,
  hospital   VARCHAR(255),
  phone      VARCHAR(255),
  adress     VARCHAR(255),
  KEY (devicename)
) ENGINE=InnoDB;

-- Registrations: an active one per device; 'DEV-A' also has an old inactive
-- row; 'DEV-OFF' is inactive only; the last serial and password carry the
-- characters that would break a statement built by pasting text.
INSERT INTO device_register (devicename, devicepassword, state) VALUES
  ('DEV-A', 'pw-$region', 1),
  ('DEV-A', 'old-$region', 0),
  ('DEV-OFF', 'off', 0),
  ('dev-a', 'lower', 1),
  ('A&B=C''; D 汉字', 'p&w=1''; x 密码', 1);

-- Reports of DEV-A in key order: 1 new version, 2 old version, 3 not fetched
-- (resultserr), 4 NULL software version, 5 no results, 6 patient text that
-- is no JSON, 7 patient text with a number as species.
INSERT INTO report_card (id, rowid, chkdatetime, errcode, machineid, panelid, kbway,
  panelindex, panellot, patientinfo, softversion, summary, testresults, zipname, resultserr, state) VALUES
  (1, 1, '2026-01-02 03:04:05', 5, 'DEV-A', 11, 0, 21, 31,
   '{"age":"395","division":"犬","sex":"公","name":"Rex","id":"7","number":"1"}',
   '0.0.5.2b8', '', '[{"N":"ALT","I":[10,5,50,1,1000,"U/L"]}]', '', 0, 1),
  (2, 2, '2026-01-03 03:04:05', 5, 'DEV-A', 12, 0, 22, 32,
   '{"division":"猫","sex":"母"}', '0.0.5.2b7', '', '[{"N":"ALB","I":[30,25,40,10,60,"g/L"]}]', '', 0, 0),
  (3, 3, '2026-01-04 03:04:05', 0, 'DEV-A', 13, 0, 23, 33,
   '{}', '0.0.6', '', '[]', '', 1, 1),
  (4, 4, '2026-01-05 03:04:05', 9, 'DEV-A', 14, 0, 24, 34,
   '{}', NULL, '', '[{"N":"GLU","I":[5,3,7,1,30,"mmol/L"]}]', '', 0, 1),
  (5, 5, '2026-01-06 03:04:05', 0, 'DEV-A', 15, 0, 25, 35,
   '{}', '1.0', '', '', '', 0, 1),
  (6, 6, '2026-01-07 03:04:05', 300, 'DEV-A', 16, 0, 26, 36,
   'not json', '1.0', '', '[]', '', 0, 1),
  (7, 7, '2026-01-08 03:04:05', NULL, 'DEV-A', 17, 0, 27, 37,
   '{"division":5,"sex":"公"}', '1.0', '', '[]', '', 0, 1),
  (8, 1, '2026-02-01 00:00:00', 0, 'A&B=C''; D 汉字', 18, 0, 28, 38,
   '{"division":"犬"}', '1.0', '', '[]', '', 0, 1),
  (9, 1, '2026-02-01 00:00:00', 0, 'dev-a', 19, 0, 29, 39,
   '{}', '1.0', '', '[]', '', 0, 1);

INSERT INTO deviceinfomation (devicename, hospital, phone, adress) VALUES
  ('DEV-A', '', '', ''),
  ('A&B=C''; D 汉字', '', '', ''),
  ('dev-a', 'untouched', 'untouched', 'untouched');

-- The program's account may read the registrations and reports and write
-- the three clinic columns, nothing else.
CREATE USER 'vcdtest'@'127.0.0.0/255.255.255.0' IDENTIFIED BY '$TEST_PASSWORD';
GRANT SELECT ON quib.device_register TO 'vcdtest'@'127.0.0.0/255.255.255.0';
GRANT SELECT ON quib.report_card TO 'vcdtest'@'127.0.0.0/255.255.255.0';
GRANT SELECT, UPDATE (hospital, phone, adress) ON quib.deviceinfomation TO 'vcdtest'@'127.0.0.0/255.255.255.0';

-- The tests' own account: fixture changes and KILL of the program's connections.
CREATE USER 'vcdadmin'@'127.0.0.0/255.255.255.0' IDENTIFIED BY '$ADMIN_PASSWORD';
GRANT ALL PRIVILEGES ON quib.* TO 'vcdadmin'@'127.0.0.0/255.255.255.0';
GRANT PROCESS, CONNECTION ADMIN ON *.* TO 'vcdadmin'@'127.0.0.0/255.255.255.0';
SQL
}

case "${1:-}" in
start)
  : "${VCD_PEER_ENV:?VCD_PEER_ENV must name the peer environment file}"
  stop_servers
  rm -rf "$BASE"
  mkdir -p "$BASE/cn" "$BASE/en"
  # Unix socket paths are limited to 107 bytes: keep them short.
  SOCKDIR=$(mktemp -d /tmp/vcd-mysql.XXXXXX)
  echo "$SOCKDIR" > "$BASE/sockdir"
  TEST_PASSWORD=$(random_secret)
  ADMIN_PASSWORD=$(random_secret)
  pids=()
  for r in cn en; do
    # A temporary folder of its own: two bootstraps (or other runs side by
    # side) sharing /tmp have lost each other's temporary tables.
    mkdir -p "$BASE/$r/tmp"
    mariadb-install-db --no-defaults --user=root --datadir="$BASE/$r/data" \
      --auth-root-authentication-method=normal --skip-test-db --tmpdir="$BASE/$r/tmp" \
      >"$BASE/$r/install.log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || { echo "mariadb-install-db failed" >&2; cat "$BASE"/*/install.log >&2; exit 1; }
  done

  started=no
  for _ in 1 2 3 4 5 6 7 8; do
    port=$((20000 + RANDOM % 20000))
    if port_in_use 127.0.0.1 "$port" || port_in_use 127.0.0.2 "$port"; then
      continue
    fi
    if start_server "$BASE/cn" 127.0.0.1 "$port" && start_server "$BASE/en" 127.0.0.2 "$port"; then
      started=yes
      break
    fi
    stop_servers
  done
  if [ "$started" != yes ]; then
    echo "mariadbd did not start" >&2
    tail -n 20 "$BASE"/*/error.log >&2 || true
    exit 1
  fi
  load_fixture "$BASE/cn" cn
  load_fixture "$BASE/en" en
  {
    echo "export VCD_MYSQL_HOST=127.0.0.1"
    echo "export VCD_MYSQL_HOST2=127.0.0.2"
    echo "export VCD_MYSQL_PORT=$port"
    echo "export VCD_MYSQL_DATABASE=quib"
    echo "export VCD_MYSQL_USER=vcdtest"
    echo "export VCD_MYSQL_PASSWORD=$TEST_PASSWORD"
    echo "export VCD_MYSQL_ADMIN_USER=vcdadmin"
    echo "export VCD_MYSQL_ADMIN_PASSWORD=$ADMIN_PASSWORD"
  } >> "$VCD_PEER_ENV"
  echo "mariadb: regions on 127.0.0.1:$port and 127.0.0.2:$port"
  ;;
stop)
  stop_servers
  if [ -f "$BASE/sockdir" ]; then
    rm -rf "$(cat "$BASE/sockdir")"
  fi
  ;;
*)
  echo "usage: $0 start|stop" >&2
  exit 2
  ;;
esac
