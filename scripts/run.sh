#!/usr/bin/env bash
# Sets up, builds and runs Vantor's main job on this machine.
# Arguments go to the text command; without any it converts a sample typed on the wrong layout.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target vantor-text
if (($#)); then
    exec build/release/tools/vantor-text/vantor-text "$@"
fi
build/release/tools/vantor-text/vantor-text convert --from en --to ru ghbdtn
build/release/tools/vantor-text/vantor-text guess "hello мир"
printf 'ghbdtn vbh\n' | build/release/tools/vantor-text/vantor-text fix
printf 'ашдуЖ ghbdtn?\n' | build/release/tools/vantor-text/vantor-text fix --eager
