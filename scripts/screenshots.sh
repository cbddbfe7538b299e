#!/usr/bin/env bash
# Pictures of every screen and sheet of the settings window and of the tray menu, in English,
# Russian and Arabic, into docs/screenshots/ (LANGUAGE-SCREEN.png). Starts a private Xvfb,
# runs `vantor --screenshots` in it with settings of its own, and stops what it started.
#   ./scripts/screenshots.sh                 builds the release preset's vantor first
#   VANTOR_BUILD=build/ci ./scripts/screenshots.sh   uses (and builds) that build folder instead
# The language list names Thai and Korean in their own scripts: without fonts for them
# (Debian: fonts-thai-tlwg, fonts-nanum) those names come out as boxes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VANTOR_BUILD:-build/release}
if [[ "$build" == build/release ]]; then
    cmake --preset release >/dev/null
fi
cmake --build "$build" -j 2 --target vantor
program=$build/vantor/main/vantor
for family in "Loma" "NanumGothic"; do
    fc-list | grep -q "$family" || echo "screenshots.sh: font $family missing, Thai or Korean names will be boxes" >&2
done
out=docs/screenshots
languages=${VANTOR_LANGUAGES:-en,ru,ar}

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill -TERM "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 150 200); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
        display=":$n"
        break
    fi
done
[[ -n "$display" ]] || { echo "screenshots.sh: no free X display number" >&2; exit 1; }
Xvfb "$display" -noreset -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done

mkdir -p "$work/runtime" "$work/config" "$work/data" "$out"
chmod 700 "$work/runtime"
DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    TMPDIR="$work" "$program" --screenshots "$out" --languages "$languages"
