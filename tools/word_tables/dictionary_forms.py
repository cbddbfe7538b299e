#!/usr/bin/env python3
"""Expands a Debian Hunspell dictionary into the word forms a language list takes on top.

  dictionary_forms.py <lang> <dictionary .dic> <output .txt.xz>

Runs `unmunch` (Debian's hunspell-tools) on the dictionary and its .aff beside it, lower-cases
the forms, keeps those made of the language's letters (joiners only between letters), and writes
them sorted by UTF-16 code units, one per line, xz-compressed. The generator adds them to the
language's known words and trigram set. Needs hunspell-tools and the dictionary's package; the
build itself does not.
"""
import lzma
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from languages import fits, utf16_key  # noqa: E402


def encoding_of(aff):
    with open(aff, "rb") as f:
        for line in f:
            fields = line.lstrip(b"\xef\xbb\xbf").split()
            if len(fields) >= 2 and fields[0] == b"SET":
                return fields[1].decode("ascii")
    return "ISO8859-1"


def main(lang, dic, out):
    aff = dic[: -len(".dic")] + ".aff"
    enc = encoding_of(aff).replace("microsoft-cp", "cp")
    raw = subprocess.run(["unmunch", dic, aff], check=True, capture_output=True).stdout
    forms = set()
    for line in raw.decode(enc, errors="replace").splitlines():
        word = line.split("/")[0].strip().lower()
        if word and fits(word, lang):
            forms.add(word)
    text = "".join(w + "\n" for w in sorted(forms, key=utf16_key))
    # preset 9 and no timestamps: the same forms always give the same bytes
    with lzma.open(out, "wb", preset=9) as f:
        f.write(text.encode("utf-8"))
    print(f"{lang}: {len(forms)} forms")


if __name__ == "__main__":
    main(*sys.argv[1:])
