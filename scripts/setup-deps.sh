#!/usr/bin/env bash
# Installs the Debian 12 packages the build and tests need, only when some are missing.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config git ccache
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    libicu-dev nlohmann-json3-dev libssl-dev libcurl4-openssl-dev
    libnuspell-dev hunspell-ru hunspell-en-us
    clang clang-format python3
    libx11-dev libxi-dev libxtst-dev libxfixes-dev libxext-dev libxkbcommon-dev libxkbcommon-x11-dev libx11-xcb-dev
    libxft-dev libfontconfig-dev fonts-dejavu-core libatspi2.0-dev at-spi2-core dbus
    xkb-data x11-xkb-utils xvfb qt6-base-dev
    libmpg123-dev libpulse-dev pulseaudio
    g++-mingw-w64-x86-64-posix wine wine64 fonts-wine
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo_cmd apt-get update -q
    $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
