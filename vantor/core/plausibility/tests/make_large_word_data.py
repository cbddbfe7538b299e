#!/usr/bin/env python3
"""A word data file whose en list holds 70,000 words, more than a 16-bit index could number.

  make_large_word_data.py <tools/word_tables> <output.dat>

The words are every four-letter string from "aaaa" on; the other languages get one word each.
"""
import itertools
import os
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[1])
import generate  # noqa: E402
from languages import LANGUAGES, LETTERS  # noqa: E402

with tempfile.TemporaryDirectory() as folder:
    for lang in LANGUAGES:
        with open(os.path.join(folder, lang + ".txt"), "w", encoding="utf-8") as f:
            if lang == "en":
                letters = "abcdefghijklmnopqrstuvwxyz"
                for word in itertools.islice(itertools.product(letters, repeat=4), 70000):
                    f.write("".join(word) + "\n")
            else:
                f.write(chr(min(LETTERS[lang])) * 3 + "\n")
    generate.main(folder, sys.argv[2])
