#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the project's .clang-format style.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs -r clang-format --dry-run --Werror
echo "format: all tracked C++ files match .clang-format"
