#!/usr/bin/env bash
# Builds the 32-bit archive engine DLL from Debian's 7zip source package with MinGW-w64.
# usage: build-engine-dll.sh WORKDIR OUTPUT_DLL
# The source is fetched once into WORKDIR; the DLL is built once per build folder.
set -euo pipefail
work=$1
out=$2
mkdir -p "$work"
cd "$work"

if [ ! -d src ]; then
  rm -rf fetch && mkdir fetch
  (cd fetch && apt-get source --download-only -q 7zip >/dev/null)
  orig=$(ls fetch/7zip_*.orig.tar.* | head -1)
  mkdir -p src.tmp
  tar -xf "$orig" -C src.tmp --strip-components=1
  mv src.tmp src
fi

bundle=src/CPP/7zip/Bundles/Format7zF
make -C "$bundle" -f makefile.gcc IS_MINGW=1 MSYSTEM=1 DISABLE_RAR=1 \
  CC=i686-w64-mingw32-gcc CXX=i686-w64-mingw32-g++ \
  RC="i686-w64-mingw32-windres -F pe-i386" -j"$(nproc)" >build.log 2>&1 || {
  tail -40 build.log >&2
  exit 1
}
cp "$bundle/_o/7z.dll" "$out"
