#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it in a working folder
# (default: work/ beside the build). The folder gets rozovu.db on first start.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
folder=${1:-$root/work}
mkdir -p "$folder"
exec "${BUILD_DIR:-$root/build}/app/kestrava" "$folder"
