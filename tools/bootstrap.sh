#!/usr/bin/env bash
# Installs everything both builds and every test need, from Debian's archive only.
# Safe to run again: each step checks what is already there.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

need_update=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
  need_update=1
fi

# Source entries for the same archive, so the engine's sources can be fetched with apt-get source.
src_list=/etc/apt/sources.list.d/dorv-deb-src.sources
if [ ! -f "$src_list" ]; then
  uris=$(grep -h '^URIs:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1 | awk '{print $2}')
  uris=${uris:-http://deb.debian.org/debian}
  $SUDO tee "$src_list" >/dev/null <<SRC
Types: deb-src
URIs: $uris
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  need_update=1
fi

packages=(
  build-essential cmake ninja-build clang-format
  clang libclang-rt-14-dev
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  wine wine64 wine32:i386
  p7zip-full 7zip
  msitools wixl
  xvfb xauth xdotool imagemagick x11-utils
  fonts-wine fonts-wqy-zenhei
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libstb-dev
  heaptrack hyperfine strace
  librsvg2-bin python3-numpy python3-pil
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
  $SUDO apt-get update -q
fi
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
echo "bootstrap: all packages present"
