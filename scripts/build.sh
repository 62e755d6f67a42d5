#!/usr/bin/env bash
# Configures and builds the whole tree into build/ (or $BUILD_DIR).
# The compiler cache is ccache's own folder in the home directory (or
# $CCACHE_DIR when set), so a fresh clone on a machine that built the code
# before compiles only what changed; it is kept to $CCACHE_MAXSIZE (5G).
# BUILD_JOBS caps the parallel compilers (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# The same sources in another checkout hit the same cache entries.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-$(nproc)}"
