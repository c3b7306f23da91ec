#!/usr/bin/env bash
# Builds and runs every benchmark under Wine. An argument filters case names.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$repo/scripts/install-deps.sh"
export NV_BUILD_DIR=${NV_BUILD_DIR:-$repo/build}
"$repo/scripts/build.sh" benchmarks
source "$repo/scripts/wine-env.sh"
trap nv_session_stop EXIT
nv_session_start on
for b in "$NV_BUILD_DIR"/bench/*.exe; do
  echo "== $(basename "$b" .exe)"
  "$WINELOADER" "$b" "$@"
done
