#!/usr/bin/env bash
# Installs what is missing, builds, creates the default register when the INI names none, and
# starts Ozar.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ozar_install_packages
# Only what this script starts: the program, ozar-init and the checker `test` (test.sh builds the
# tests and the benchmark).
ozar_build ozar ozar-init checker
build_dir=${OZAR_BUILD_DIR:-build}
"$build_dir/ozar-init" --default
exec "$build_dir/ozar" "$@"
