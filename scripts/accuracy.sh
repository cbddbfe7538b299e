#!/usr/bin/env bash
# Builds the accuracy evaluator and prints its tables for every development file, word-end
# correction only and with eager (mid-word) conversion, with the rules behind misses and false
# conversions. Each language is measured with the layouts its user has: en and ru for ru, en and
# mixed ru-en text; en and the language's own built-in layout for the others, and then once more
# on the XKB layouts a Linux user of that language has (us and the language's XKB layout; for hy
# both am and am(phonetic)). Arguments replace the default folder ../shared/data/eval-dev/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target accuracy_eval
eval=build/release/tools/accuracy_eval/accuracy_eval
eval_dir=("$@")
((${#eval_dir[@]})) || eval_dir=(../shared/data/eval-dev/)
files=()
for arg in "${eval_dir[@]}"; do
    if [[ -d $arg ]]; then files+=("$arg"/*.txt); else files+=("$arg"); fi
done
# The XKB layouts of each language's Linux users.
declare -A xkb=([uk]="ua" [be]="by" [kk]="kz" [el]="gr" [he]="il" [ar]="ara" [fa]="ir" [hy]="am am(phonetic)"
    [ka]="ge" [ko]="kr" [th]="th")
ru_en=() others=()
for f in "${files[@]}"; do
    case "$(basename "$f" .txt)" in
        ru | en | mixed_ru_en) ru_en+=("$f") ;;
        *) others+=("$f") ;;
    esac
done
for mode in "" --eager; do
    echo "== accuracy_eval ${mode:-(word end only)}"
    ((${#ru_en[@]} == 0)) || "$eval" $mode --layouts en,ru --rules --examples 3 "${ru_en[@]}"
    ((${#others[@]} == 0)) || "$eval" $mode --rules --examples 3 "${others[@]}"
done
for mode in "" --eager; do
    echo "== accuracy_eval ${mode:-(word end only)} on the XKB layouts of Linux users"
    for f in "${others[@]}"; do
        lang=$(basename "$f" .txt)
        for layout in ${xkb[$lang]:-}; do
            "$eval" $mode --layouts "us,$layout" --examples 0 "$f" | grep -E "^$lang|layouts" ||
                echo "(this build reads no XKB layouts: us,$layout skipped)"
        done
    done
done
