#!/usr/bin/env bash
# Cross-builds the Windows program and its tests with mingw-w64 and runs them under Wine, on a
# private X server with one Wine prefix (made once, about 15 s) and one wineserver for the batch.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$(nproc)"

export WINEPREFIX="${VANTOR_WINEPREFIX:-$PWD/build/win64/wineprefix}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    wineserver -k 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill -TERM "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 141 190); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
        display=":$n"
        break
    fi
done
[[ -n "$display" ]] || { echo "test-windows.sh: no free X display number" >&2; exit 1; }
Xvfb "$display" -noreset -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
export DISPLAY="$display"
wineserver -k 2>/dev/null || true  # a server left from an earlier run holds another display

if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }
    # One virtual desktop: windows are made and torn down far faster than as X windows.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >"$work/reg.log" 2>&1 || cat "$work/reg.log"
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >"$work/reg.log" 2>&1 ||
        cat "$work/reg.log"
fi
wineserver -p || echo "test-windows.sh: wineserver -p answered $?"
# Now and then a test program in a fresh Wine session never exits after its last test (seen
# only in the first minutes of a session); a program that times out runs once more.
ctest --preset win64 --repeat after-timeout:2
