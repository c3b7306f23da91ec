#!/usr/bin/env bash
# Configures and builds Norvanta and its tests into $NV_BUILD_DIR (default build/).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${NV_BUILD_DIR:-$repo/build}
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# One compile job per core, but no more than memory allows (about 2 GiB each).
mem_gib=$(awk '/MemTotal/ {print int($2 / 1048576)}' /proc/meminfo)
jobs=$(nproc)
(( mem_gib / 2 < jobs )) && jobs=$(( mem_gib / 2 ))
(( jobs < 1 )) && jobs=1
cmake --build "$build" -- -j"$jobs" "$@"
