#!/usr/bin/env bash
# A throw-away PostgreSQL 15 server for the tests: an unprivileged user, a temporary data
# directory, listening on 127.0.0.1 only. Sourced by test.sh.

PG_BIN=/usr/lib/postgresql/15/bin

# PG_TEST_RUN: what runs the server's programs as an unprivileged user (root may not run them).
pg_test_server_runner() {
    PG_TEST_USER=$(id -un)
    PG_TEST_RUN=()
    if [ "$(id -u)" -eq 0 ]; then
        PG_TEST_USER=postgres
        id postgres >/dev/null 2>&1 || useradd --system --no-create-home postgres
        PG_TEST_RUN=(runuser -u "$PG_TEST_USER" --)
    fi
}

pg_test_server_start() {
    PG_TEST_DIR=$(mktemp -d /tmp/ozar-pg.XXXXXX)
    pg_test_server_runner
    local run=("${PG_TEST_RUN[@]}")
    chown "$PG_TEST_USER" "$PG_TEST_DIR"
    # A free port above 20000.
    PG_TEST_PORT=$(( 20000 + RANDOM % 20000 ))
    while (exec 3<>"/dev/tcp/127.0.0.1/$PG_TEST_PORT") 2>/dev/null; do
        PG_TEST_PORT=$(( 20000 + RANDOM % 20000 ))
    done
    "${run[@]}" "$PG_BIN/initdb" -D "$PG_TEST_DIR/data" -U ozar --auth=trust \
        --encoding=UTF8 --locale=C.UTF-8 --no-sync >"$PG_TEST_DIR/initdb.log" 2>&1 \
        || { cat "$PG_TEST_DIR/initdb.log"; return 1; }
    "${run[@]}" "$PG_BIN/pg_ctl" -D "$PG_TEST_DIR/data" -l "$PG_TEST_DIR/server.log" -w \
        -o "-c listen_addresses=127.0.0.1 -p $PG_TEST_PORT -k $PG_TEST_DIR -c max_connections=200 -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
        start >/dev/null || { cat "$PG_TEST_DIR/server.log"; return 1; }
    "${run[@]}" "$PG_BIN/createdb" -h 127.0.0.1 -p "$PG_TEST_PORT" -U ozar ozar
    # The registers of parallel tests share the database's one pg_trgm: made here, not raced for.
    "${run[@]}" "$PG_BIN/psql" -q -h 127.0.0.1 -p "$PG_TEST_PORT" -U ozar -d ozar \
        -c "CREATE EXTENSION IF NOT EXISTS pg_trgm SCHEMA public" >/dev/null
    export PG_TEST_PORT
}

# Stops the server of PG_TEST_DIR and starts it again with the same options, waiting for both
# (tests of what a restart does to the program's sessions).
pg_test_server_restart() {
    pg_test_server_runner
    "${PG_TEST_RUN[@]}" "$PG_BIN/pg_ctl" -D "$PG_TEST_DIR/data" -l "$PG_TEST_DIR/server.log" \
        -m fast -w restart >/dev/null
}

pg_test_server_stop() {
    pg_test_server_runner
    if [ -n "${PG_TEST_DIR:-}" ] && [ -d "$PG_TEST_DIR/data" ]; then
        "${PG_TEST_RUN[@]}" "$PG_BIN/pg_ctl" -D "$PG_TEST_DIR/data" -m immediate stop >/dev/null 2>&1 || true
        rm -rf "$PG_TEST_DIR"
    fi
}
