#!/usr/bin/env bash
# Configures and builds into a build folder. Environment:
#   BUILD_DIR  build folder (default: build, or build-<sanitizer>)
#   SANITIZE   empty, 'address' (ASan+UBSan) or 'thread'
#   TESTS      ON or OFF (default ON)
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=${SANITIZE:-}
build_dir=${BUILD_DIR:-build${sanitize:+-$sanitize}}
# The sanitizer builds keep line tables only: enough for their reports, and much quicker.
build_type=Release
[[ -n "$sanitize" ]] && build_type=Debug

cmake -S . -B "$build_dir" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE="$build_type" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
    -DTWINLOOK_SANITIZE="$sanitize" \
    -DTWINLOOK_BUILD_TESTS="${TESTS:-ON}" \
    "$@" >/dev/null
cmake --build "$build_dir"
