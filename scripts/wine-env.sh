# Sourced by the scripts that run Norvanta or its tests under Wine.
# Sets up a project-local 32-bit Wine prefix and, on request, a private
# X display and a warm wineserver for a whole session.
#   NV_BUILD_DIR   build folder (default: <repo>/build)
#   NV_WINEPREFIX  prefix folder (default: $NV_BUILD_DIR/wineprefix)

NV_REPO_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
NV_BUILD_DIR=${NV_BUILD_DIR:-$NV_REPO_DIR/build}

export WINEARCH=win32
export WINEPREFIX=${NV_WINEPREFIX:-$NV_BUILD_DIR/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINELOADER=/usr/lib/wine/wine
export WINESERVER=/usr/lib/wine/wineserver
# Wine links Documents and Desktop to $HOME and keeps its Recycle Bin in the
# XDG trash: keep both inside the build folder.
export HOME=$NV_BUILD_DIR/winehome
export XDG_DATA_HOME=$HOME/.local/share
export XDG_CONFIG_HOME=$HOME/.config
export XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"

nv_wine() { "$WINELOADER" "$@"; }

# Creates the prefix once (about 20 s); later calls return at once.
nv_ensure_prefix() {
  [[ -f "$WINEPREFIX/.nv-ready" ]] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [[ -f "$WINEPREFIX/.nv-ready" ]] && exit 0
    echo "Creating the Wine prefix in $WINEPREFIX ..." >&2
    DISPLAY= "$WINELOADER" wineboot -i >/dev/null 2>&1
    "$WINESERVER" -w
    DISPLAY= "$WINELOADER" winecfg -v win10 >/dev/null 2>&1
    DISPLAY= "$WINELOADER" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    "$WINESERVER" -w
    # Debian's Wine does not find its own fonts (Marlett draws the caption buttons).
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    mkdir -p "$fonts"
    for f in /usr/share/wine/fonts/*; do
      [[ -e "$fonts/$(basename "$f")" ]] || ln -s "$f" "$fonts/"
    done
    touch "$WINEPREFIX/.nv-ready"
  ) 9>"$WINEPREFIX.lock"
}

# Switches Wine's virtual desktop on (fast window creation; tests) or off.
nv_virtual_desktop() {
  if [[ "$1" == on ]]; then
    "$WINELOADER" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    "$WINELOADER" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
  else
    "$WINELOADER" reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1 || true
  fi
}

NV_XVFB_PID=
NV_KEEPER_PID=

# Starts a private Xvfb when there is no display.
nv_ensure_display() {
  [[ -n "${DISPLAY:-}" ]] && return 0
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  NV_XVFB_PID=$!
  local num; read -r num <"$fifo"; rm -f "$fifo"
  export DISPLAY=":$num"
}

# A session: display, persistent wineserver and a hidden keeper process so
# that Wine's desktop stays up between test processes. The desktop mode
# ("on": Wine's virtual desktop, for tests; "off": windows on the real
# display) is set before any program starts, so the first one gets it too.
nv_session_start() {
  local desktop=${1:-on}
  nv_ensure_prefix
  nv_ensure_display
  nv_virtual_desktop "$desktop"
  "$WINESERVER" -w
  "$WINESERVER" -p
  local keeper="$NV_BUILD_DIR/bin/DesktopKeeper.exe"
  if [[ -f "$keeper" ]]; then
    setsid "$WINELOADER" "$keeper" </dev/null >/dev/null 2>&1 &
    NV_KEEPER_PID=$!
    # Wait until the keeper has brought up Wine's desktop process: a test
    # that started it instead would pass its output pipe on to it, and CTest
    # would wait on that pipe for ever.
    for _ in $(seq 100); do
      pgrep -f 'explorer.exe /desktop' >/dev/null && break
      sleep 0.1
    done
  fi
}

nv_session_stop() {
  "$WINESERVER" -k >/dev/null 2>&1 || true
  [[ -n "$NV_KEEPER_PID" ]] && kill "$NV_KEEPER_PID" 2>/dev/null || true
  [[ -n "$NV_XVFB_PID" ]] && kill "$NV_XVFB_PID" 2>/dev/null || true
  NV_KEEPER_PID=; NV_XVFB_PID=
}
