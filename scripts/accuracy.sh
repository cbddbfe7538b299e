#!/usr/bin/env bash
# Builds the accuracy evaluator and prints its tables for every development file, word-end
# correction only and with eager (mid-word) conversion, with the rules behind misses and false
# conversions. Each language is measured with the layouts its user has: en and ru for ru, en and
# mixed ru-en text; en and the language's own layout for the others, and for hy also the XKB
# pairs us,am and us,am(phonetic). Arguments replace the default folder ../shared/data/eval-dev/.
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
ru_en=() others=() hy=()
for f in "${files[@]}"; do
    case "$(basename "$f" .txt)" in
        ru | en | mixed_ru_en) ru_en+=("$f") ;;
        hy) others+=("$f"); hy+=("$f") ;;
        *) others+=("$f") ;;
    esac
done
for mode in "" --eager; do
    echo "== accuracy_eval ${mode:-(word end only)}"
    ((${#ru_en[@]} == 0)) ||
        build/release/tools/accuracy_eval/accuracy_eval $mode --layouts en,ru --rules --examples 3 "${ru_en[@]}"
    ((${#others[@]} == 0)) ||
        build/release/tools/accuracy_eval/accuracy_eval $mode --rules --examples 3 "${others[@]}"
    # Armenian also on the XKB layouts of its Linux users, which carry letters the Apple table lacks.
    for pair in "us,am" "us,am(phonetic)"; do
        ((${#hy[@]} == 0)) ||
            build/release/tools/accuracy_eval/accuracy_eval $mode --layouts "$pair" --rules --examples 3 "${hy[@]}" ||
            echo "(this build reads no XKB layouts: $pair skipped)"
    done
done
