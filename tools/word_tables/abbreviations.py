#!/usr/bin/env python3
"""Writes a language's abbreviations: words written in capitals only, such as ЛДПР or IPC.

  abbreviations.py <lang> <output .txt.xz> [--ocr <word list>]... [--dictionary <.dic>]...

An OCR model's word list keeps the case its words were written in, and writes most words in
three ways (книга, Книга, КНИГА). A form of two to five letters that it holds in capitals only,
neither lower-case nor capitalised, is written that way: an abbreviation. A Hunspell dictionary
writes its abbreviations in capitals (РФ, США); its entries of two or more capitals are taken as
they stand. The forms are lower-cased, kept when they fit the language's letters, and written
sorted by UTF-16 code units, one per line, xz-compressed. The generator puts them into the
language's further-forms table in capitals, where only a word typed in capitals finds them.

The word lists come from `combine_tessdata -u` and `dawg2wordlist` (Debian tesseract-ocr and
tesseract-ocr-<code>); the dictionaries from Debian's hunspell-<code>. The build needs neither.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from languages import fits, utf16_key, write_list  # noqa: E402

MIN_LETTERS = 2
MAX_LETTERS = 5


def capitals(word):
    return len(word) >= MIN_LETTERS and word.isalpha() and word.isupper()


def from_ocr(path):
    with open(path, encoding="utf-8") as f:
        written = {line.strip() for line in f}
    return {
        w
        for w in written
        if capitals(w) and len(w) <= MAX_LETTERS and w.lower() not in written and w.capitalize() not in written
    }


def from_dictionary(path):
    with open(path, encoding="utf-8") as f:
        entries = [line.split("/")[0].strip() for line in f.read().splitlines()[1:]]
    return {w for w in entries if capitals(w)}


def main(lang, out, *options):
    found = set()
    args = list(options)
    while args:
        kind, path = args.pop(0), args.pop(0)
        if kind == "--ocr":
            found |= from_ocr(path)
        elif kind == "--dictionary":
            found |= from_dictionary(path)
        else:
            raise SystemExit(f"unknown option {kind}")
    forms = {w.lower() for w in found if fits(w.lower(), lang)}
    write_list(out, sorted(forms, key=utf16_key))
    print(f"{lang}: {len(forms)} abbreviations")


if __name__ == "__main__":
    main(*sys.argv[1:])
