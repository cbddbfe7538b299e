#!/usr/bin/env bash
# Builds the accuracy evaluator and prints its tables for every development file, word-end
# correction only and with eager (mid-word) conversion, with the rules behind misses and false
# conversions. Arguments replace the default folder ../shared/data/eval-dev/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target accuracy_eval
eval_dir=("$@")
((${#eval_dir[@]})) || eval_dir=(../shared/data/eval-dev/)
for mode in "" --eager; do
    echo "== accuracy_eval ${mode:-(word end only)}"
    build/release/tools/accuracy_eval/accuracy_eval $mode --rules --examples 3 "${eval_dir[@]}"
done
