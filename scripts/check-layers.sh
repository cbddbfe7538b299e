#!/usr/bin/env bash
# Checks that dependencies point one way: each folder's code (tests aside) includes nothing
# from a layer above it. Prints each offending include and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
# check FOLDER PATTERN...: no file under FOLDER (outside tests/) includes a path matching a pattern.
check() {
    local folder=$1
    shift
    [ -d "$folder" ] || return 0
    for pattern in "$@"; do
        local hits
        hits=$(grep -rnE "^#include \"($pattern)" "$folder" --include='*.h' --include='*.cpp' | grep -v '/tests/' || true)
        if [ -n "$hits" ]; then
            echo "layer violation: $folder must not include $pattern"
            echo "$hits"
            status=1
        fi
    done
}

app_above_core='vantor/(settings|services|fixer|main|ui|l10n)/|app_spell_kit/|app_log_kit/|app_update_kit/|app_ui_kit/|prefs_kit/|host/|tessel/'
check runtime 'vantor/|keyboard_layout_kit/|contracts/|prefs_kit/|app_|host/|tessel/'
check contracts 'vantor/|keyboard_layout_kit/|prefs_kit/|app_|host/|tessel/'
check prefs_kit 'vantor/|keyboard_layout_kit/|app_|host/|tessel/'
check keyboard_layout_kit 'vantor/|prefs_kit/|app_|host/|tessel/'
check app_log_kit 'vantor/|host/|tessel/'
check app_spell_kit 'vantor/|host/|tessel/'
check vantor/core "$app_above_core"
check vantor/settings 'vantor/(services|fixer|main|ui|l10n)/|host/|tessel/'
check vantor/services 'vantor/(fixer|main|ui)/|host/|tessel/'
check vantor/fixer 'vantor/(main|ui)/|host/|tessel/'
check vantor/l10n 'vantor/(core|settings|services|fixer|main|ui)/|app_|host/|tessel/'
check app_ui_kit 'vantor/(main|ui)/|host/|tessel/'
check vantor/ui 'vantor/main/|host/|tessel/'
check host 'vantor/|app_|prefs_kit/|tessel/'
check tessel 'vantor/|host/'
# Qt lives in the UI folders only; everything else reaches it through their Qt-free headers.
qt_hits=$(grep -rnE '^#include <Q' --include='*.h' --include='*.cpp' . |
    grep -vE '^\./(app_ui_kit|vantor/ui|build)/|/tests/' || true)
if [ -n "$qt_hits" ]; then
    echo "layer violation: Qt outside app_ui_kit/ and vantor/ui/"
    echo "$qt_hits"
    status=1
fi
[ "$status" -eq 0 ] && echo "layers: every include points down"
exit "$status"
