#!/usr/bin/env python3
"""Writes the most frequent forms of a frequency list, most frequent first.

  ranked_forms.py <lang> <frequency list .tsv> <output .txt.xz> [--top N] [--counted]

The list holds `word<TAB>count` lines, most frequent first (FrequencyWords, processed as
data/words/SOURCES.md describes). The forms that fit the language's letters keep their order;
the first N of them (20,000 by default) are written one per line, xz-compressed. The generator
makes them the language's frequency ranks (`<lang>_ranks.txt.xz`): a form's rank is its line.
With --counted the list ends at its first form without a count (a count of 0: lists whose tail is
ordered by something other than use, as be and ka).
"""
import os
import sys
import unicodedata

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from languages import fits, write_list  # noqa: E402


def main(lang, source, out, *options):
    top = int(options[options.index("--top") + 1]) if "--top" in options else 20000
    counted = "--counted" in options
    seen, forms = set(), []
    with open(source, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if counted and (len(fields) < 2 or int(fields[1]) == 0):
                break
            word = unicodedata.normalize("NFC", fields[0].strip()).lower()
            if word and word not in seen and fits(word, lang):
                seen.add(word)
                forms.append(word)
                if len(forms) == top:
                    break
    # preset 9 and no timestamps: the same forms always give the same bytes
    write_list(out, forms)
    print(f"{lang}: {len(forms)} ranked forms")


if __name__ == "__main__":
    main(*sys.argv[1:])
