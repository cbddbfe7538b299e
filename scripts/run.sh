#!/usr/bin/env bash
# Sets up, builds and runs Vantor.
#   ./scripts/run.sh               with an X display: starts vantor on the user's desktop.
#                                  without one: starts a private Xvfb (layouts us,ru), vantor in it,
#                                  runs `vantor --selftest --runs 3`, prints the report and stops
#                                  everything it started; the exit code is the self-test's.
#   ./scripts/run.sh text ARGS...  the text command, vantor-text.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target vantor vantor-text
program=build/release/vantor/main/vantor

if [[ "${1:-}" == text ]]; then
    shift
    exec build/release/tools/vantor-text/vantor-text "$@"
fi
if [[ -n "${DISPLAY:-}" ]]; then
    exec "$program" "$@"
fi

# No display: everything below lives in a temporary folder and goes when the script ends.
work=$(mktemp -d)
xvfb_pid=""
vantor_pid=""
cleanup() {
    [[ -n "$vantor_pid" ]] && kill -TERM "$vantor_pid" 2>/dev/null && wait "$vantor_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill -TERM "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 90 140); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
        display=":$n"
        break
    fi
done
[[ -n "$display" ]] || { echo "run.sh: no free X display number" >&2; exit 1; }
Xvfb "$display" -noreset -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
setxkbmap -display "$display" -layout us,ru

# The program's settings, journal and lock live in the temporary folder, not the user's.
mkdir -p "$work/runtime" "$work/config" "$work/data" "$work/tmp"
chmod 700 "$work/runtime"
export DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" TMPDIR="$work/tmp"
# Under Xvfb every key is synthetic: the self-test's keys must count as the user's.
VANTOR_ACCEPT_INJECTED=1 "$program" >"$work/vantor.out" 2>&1 &
vantor_pid=$!
for _ in $(seq 300); do grep -q "^vantor: running" "$work/vantor.out" && break; sleep 0.1; done
grep -q "^vantor: running" "$work/vantor.out" || { cat "$work/vantor.out"; echo "run.sh: vantor did not start" >&2; exit 1; }

status=0
"$program" --selftest --runs 3 || status=$?
cat "$work/tmp/vantor_selftest.log"
exit "$status"
