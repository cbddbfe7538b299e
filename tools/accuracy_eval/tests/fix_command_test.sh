#!/bin/sh
# End-to-end checks of `vantor-text fix`: the program is run on real input and its bytes compared.
# Usage: fix_command_test.sh PATH_TO_VANTOR_TEXT
set -u
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0

check() {  # name, expected file, actual file
    if ! cmp -s "$2" "$3"; then
        echo "FAIL: $1"
        od -c "$3" | head -5
        fail=1
    fi
}

# Words convert; every space, tab and line ending stays byte for byte; an unfinished word stays.
printf 'ghbdtn  vbh\t\tghbdtn\r\n\nhello world ghbdtn' >"$dir/in"
printf 'привет  мир\t\tпривет\r\n\nhello world ghbdtn' >"$dir/want"
"$bin" fix <"$dir/in" >"$dir/out" 2>"$dir/err"
check "conversion and whitespace" "$dir/want" "$dir/out"

# --explain: one line per word with its shape and rule, never the word itself.
printf 'ghbdtn hello\n' | "$bin" fix --explain >"$dir/out" 2>"$dir/err"
printf '<6 latin> targetKnown converted\n<5 latin> sourceKnown kept\n' >"$dir/want"
check "explain lines" "$dir/want" "$dir/err"
if grep -q 'ghbdtn\|hello' "$dir/err"; then echo "FAIL: a word reached stderr"; fail=1; fi

# --layouts is honoured.
printf 'ghbdtn\n' | "$bin" --layouts en,uk-mac fix >"$dir/out" 2>&1
printf 'привет\n' >"$dir/want"
check "layouts en,uk-mac" "$dir/want" "$dir/out"

# --eager: a word is converted while typed, so the keys after the conversion give the other
# layout's characters: an English word with a colon typed on the Russian layout comes out whole.
# The word-end correction alone restores it too: the colon's key gives Ж there, and file is a
# known word.
printf 'ашдуЖ ghbdtn?\n' | "$bin" fix --eager >"$dir/out" 2>"$dir/err"
printf 'file: привет,\n' >"$dir/want"
check "eager" "$dir/want" "$dir/out"
printf 'ашдуЖ\n' | "$bin" fix >"$dir/out" 2>"$dir/err"
printf 'file:\n' >"$dir/want"
check "word end only" "$dir/want" "$dir/out"

# Bad UTF-8 is refused with exit code 2 and a message that does not echo the input.
printf 'ghbdtn \377\376 vbh\n' | "$bin" fix >"$dir/out" 2>"$dir/err"
code=$?
if [ "$code" -ne 2 ]; then echo "FAIL: bad UTF-8 gave exit $code"; fail=1; fi
if grep -q 'vbh' "$dir/err"; then echo "FAIL: input echoed on stderr"; fail=1; fi

# A long input: 10 MB stream through.
awk 'BEGIN { for (i = 0; i < 1400000; i++) printf "ghbdtn "; printf "\n" }' >"$dir/big"
"$bin" fix <"$dir/big" >"$dir/out" 2>"$dir/err" || { echo "FAIL: big input"; fail=1; }
in_words=$(tr ' ' '\n' <"$dir/big" | grep -c ghbdtn)
out_words=$(tr ' ' '\n' <"$dir/out" | grep -c 'привет')
if [ "$in_words" -ne "$out_words" ]; then echo "FAIL: big input gave $out_words of $in_words words"; fail=1; fi

# One 2 MB run without a separator passes through unchanged; the odd first byte puts the read
# chunks' edges inside two-byte characters.
awk 'BEGIN { printf "x"; for (i = 0; i < 200000; i++) printf "жжжжжжжжжж"; printf " ghbdtn\n" }' >"$dir/long"
"$bin" fix <"$dir/long" >"$dir/out" 2>"$dir/err"
sed 's/ ghbdtn$/ привет/' "$dir/long" >"$dir/want"
check "long run unchanged" "$dir/want" "$dir/out"

[ "$fail" -eq 0 ] && echo "all fix checks passed"
exit "$fail"
