#!/usr/bin/env bash
# Shared by run.sh, test.sh and bench.sh: installs the Debian packages that are missing and builds Ozar.
# Sourced; expects to be run from the project's top directory.

OZAR_PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libgl-dev
    libsqlite3-dev sqlite3 libpq-dev libicu-dev libsodium-dev libzip-dev libxlsxwriter-dev
    qt6-translations-l10n fonts-liberation2 poppler-utils
    libgtest-dev libgmock-dev
    postgresql-15 postgresql-client-15
    fonts-dejavu-core
    xvfb
)

ozar_install_packages() {
    local missing=()
    local p
    for p in "${OZAR_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ozar_build [TARGET...]: configures the build directory when needed and builds the given
# targets, or everything when none is given. OZAR_WERROR=ON (test.sh) makes a compiler warning in
# our code fail the build; a build directory configured without it is configured again.
ozar_build() {
    local build_dir=${OZAR_BUILD_DIR:-build}
    local jobs
    jobs=${OZAR_JOBS:-$(nproc)}
    local options=()
    if [ "${OZAR_WERROR:-}" = ON ]; then
        options+=(-DOZAR_WERROR=ON)
    fi
    if [ ! -f "$build_dir/build.ninja" ]; then
        cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}"
    elif [ ${#options[@]} -gt 0 ] && ! grep -q '^OZAR_WERROR:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
        cmake -S . -B "$build_dir" "${options[@]}"
    fi
    local targets=()
    if [ $# -gt 0 ]; then
        targets=(--target "$@")
    fi
    cmake --build "$build_dir" -j "$jobs" "${targets[@]}"
}
