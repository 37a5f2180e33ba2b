#!/usr/bin/env bash
# Installs what is missing, builds, then runs every test on SQLite and on a PostgreSQL server
# that this script starts on 127.0.0.1 in a temporary directory and stops on exit.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ozar_install_packages
# A compiler warning in our code fails the build here (and so in CI).
OZAR_WERROR=ON ozar_build
build_dir=${OZAR_BUILD_DIR:-build}

source scripts/pg-test-server.sh
pg_test_server_start
trap pg_test_server_stop EXIT

export OZAR_TEST_PG="host=127.0.0.1 port=$PG_TEST_PORT user=ozar dbname=ozar"
ctest --test-dir "$build_dir" --output-on-failure -j "${OZAR_JOBS:-$(nproc)}" "$@"

# The whole run also proves that the benchmark works (a small register; figures not judged).
if [ $# -eq 0 ]; then
    OZAR_BENCH_NO_BUILD=1 ./bench.sh --smoke --pg-conn "$OZAR_TEST_PG" >/dev/null
    echo "Benchmark smoke run passed."
fi
