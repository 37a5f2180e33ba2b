#!/usr/bin/env bash
# The benchmark: builds, generates a register of N entities (or reuses the one generated
# before), runs each scenario through the program's own code and the same SQL through the bare
# engine, prints the table and writes it to bench/results-<date>.md.
#   ./bench.sh [--n N] [--runs R] [--pg] [--scale] [--smoke]
#   --n N     entities (default 100000)
#   --runs R  measured runs per scenario (default 5)
#   --pg      also on a throw-away PostgreSQL server started as test.sh starts it
#   --scale   the list and filter scenarios at N = 10 000, 100 000 and 300 000 as well
#   --sizes N,N...  the N of --scale instead
#   --only TEXT     only the scenarios whose name holds TEXT (several: "A|B")
#   --smoke   N = 2000, one run, no results file (CI: it must work, figures are not judged)
#   --pg-conn CONNINFO   also on this running PostgreSQL server (test.sh passes its own)
set -euo pipefail
cd "$(dirname "$0")"

n=100000
runs=5
pg=0
pg_conn=""
scale=0
sizes=""
only=""
smoke=0
while [ $# -gt 0 ]; do
    case "$1" in
        --n) n=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --pg) pg=1; shift ;;
        --pg-conn) pg_conn=$2; shift 2 ;;
        --scale) scale=1; shift ;;
        --sizes) sizes=$2; shift 2 ;;
        --only) only=$2; shift 2 ;;
        --smoke) smoke=1; n=2000; runs=1; shift ;;
        *) echo "bench.sh: unknown option $1" >&2; exit 2 ;;
    esac
done

build_dir=${OZAR_BUILD_DIR:-build}
if [ "${OZAR_BENCH_NO_BUILD:-0}" != 1 ]; then
    source scripts/setup.sh
    ozar_install_packages
    ozar_build
fi

args=(--n "$n" --runs "$runs" --data "$build_dir/bench-data"
      --ozar "$build_dir/ozar" --window "$build_dir/bench/ozar-bench-window"
      --probe "$build_dir/bench/probe")
[ "$scale" = 1 ] && args+=(--scale)
[ -n "$sizes" ] && args+=(--sizes "$sizes")
[ -n "$only" ] && args+=(--only "$only")
if [ "$smoke" = 1 ]; then
    # A register of its own, so that a smoke run never reuses a stale one.
    smoke_dir=$(mktemp -d /tmp/ozar-bench.XXXXXX)
    args+=(--data "$smoke_dir")
else
    mkdir -p bench
    args+=(--out "bench/results-$(date +%F).md")
fi

# The start-up as a clerk sees it: under an X display (a virtual one) where Xvfb is installed.
xvfb_pid=""
if command -v Xvfb >/dev/null 2>&1; then
    display_number=$(( 90 + RANDOM % 500 ))
    while [ -e "/tmp/.X11-unix/X$display_number" ]; do display_number=$(( display_number + 1 )); done
    Xvfb ":$display_number" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display_number" ] && break; sleep 0.1; done
    args+=(--display ":$display_number")
fi
stop_xvfb() { if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; }

if [ "$pg" = 1 ]; then
    source scripts/pg-test-server.sh
    pg_test_server_start
    cleanup() {
        stop_xvfb
        pg_test_server_stop
        if [ -n "${smoke_dir:-}" ]; then rm -rf "$smoke_dir"; fi
    }
    trap cleanup EXIT
    args+=(--pg "host=127.0.0.1 port=$PG_TEST_PORT user=ozar dbname=ozar")
elif [ -n "$pg_conn" ]; then
    args+=(--pg "$pg_conn")
fi
if [ "$pg" != 1 ]; then
    trap 'stop_xvfb; if [ -n "${smoke_dir:-}" ]; then rm -rf "$smoke_dir"; fi' EXIT
fi

QT_QPA_PLATFORM=offscreen "$build_dir/bench/ozar-bench" "${args[@]}" 2> >(grep -v "This plugin does not support" >&2)
