#!/usr/bin/env bash
# The 92 DirectX names as the program lists them, read from its source.
here=$(cd "$(dirname "$0")" && pwd)
grep -o 'L"[^"]*\.dll"' "$here/../../deploy/directx_files.cpp" | sed 's/^L"//; s/"$//'
