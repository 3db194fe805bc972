#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR), optimised and without debug
# information (under 1 GB; with it every program carries some 300 MB and the build
# needs near 20 GB). BUILD_TYPE=RelWithDebInfo builds for a debugger or profiler.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
