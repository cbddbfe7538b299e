#!/usr/bin/env bash
# Builds the accuracy evaluator and prints its tables for every development file, word-end
# correction only and with eager (mid-word) conversion, with the rules behind misses and false
# conversions. Each language is measured with the layouts its user has: en and ru for ru, en and
# mixed ru-en text; en and the language's own layout for the others. Arguments replace the
# default folder ../shared/data/eval-dev/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target accuracy_eval
eval_dir=("$@")
((${#eval_dir[@]})) || eval_dir=(../shared/data/eval-dev/)
files=()
for arg in "${eval_dir[@]}"; do
    if [[ -d $arg ]]; then files+=("$arg"/*.txt); else files+=("$arg"); fi
done
ru_en=() others=()
for f in "${files[@]}"; do
    case "$(basename "$f" .txt)" in
        ru | en | mixed_ru_en) ru_en+=("$f") ;;
        *) others+=("$f") ;;
    esac
done
for mode in "" --eager; do
    echo "== accuracy_eval ${mode:-(word end only)}"
    ((${#ru_en[@]} == 0)) ||
        build/release/tools/accuracy_eval/accuracy_eval $mode --layouts en,ru --rules --examples 3 "${ru_en[@]}"
    ((${#others[@]} == 0)) ||
        build/release/tools/accuracy_eval/accuracy_eval $mode --rules --examples 3 "${others[@]}"
done
