#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Wine.
# Extra arguments go to ctest (for example: -R test_settings).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$repo/scripts/install-deps.sh"
export NV_BUILD_DIR=${NV_BUILD_DIR:-$repo/build}
"$repo/scripts/build.sh"

source "$repo/scripts/wine-env.sh"
trap nv_session_stop EXIT
nv_session_start on
cd "$NV_BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" "$@"
