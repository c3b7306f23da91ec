#!/usr/bin/env bash
# Installs what is missing, builds Norvanta and starts it under Wine: on
# $DISPLAY when there is one, otherwise on a private Xvfb display.
# Arguments go to Norvanta.exe (for example: /fresh).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$repo/scripts/install-deps.sh"
export NV_BUILD_DIR=${NV_BUILD_DIR:-$repo/build}
"$repo/scripts/build.sh" Norvanta

source "$repo/scripts/wine-env.sh"
nv_ensure_prefix
private=
[[ -z "${DISPLAY:-}" ]] && private=1
trap nv_session_stop EXIT
if [[ -n "$private" ]]; then
  nv_session_start on
  echo "No DISPLAY: Norvanta runs on the private display $DISPLAY." >&2
else
  nv_session_start off
fi
"$WINELOADER" "$NV_BUILD_DIR/bin/Norvanta.exe" "$@"
