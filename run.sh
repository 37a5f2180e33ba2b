#!/usr/bin/env bash
# Installs what is missing, builds, creates the default register when the INI names none, and
# starts Ozar.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ozar_install_packages
ozar_build
build_dir=${OZAR_BUILD_DIR:-build}
"$build_dir/ozar-init" --default
exec "$build_dir/ozar" "$@"
