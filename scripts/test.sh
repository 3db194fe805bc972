#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs all tests: headless, except the
# tests labelled wm, which run one at a time on each of two virtual displays with a window
# manager that with-display.sh starts for the run and stops after it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-$root/build}"
bash "$root/scripts/with-display.sh" ctest --output-on-failure --parallel "$(nproc)" --timeout 300
