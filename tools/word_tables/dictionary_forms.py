#!/usr/bin/env python3
"""Expands a Debian Hunspell dictionary into the word forms a language list takes on top.

  dictionary_forms.py <lang> <dictionary .dic> <output .txt.xz> [--unless-hiding <data/words>] [--stems]
  dictionary_forms.py <lang> <word list .txt> <output .txt.xz> --words [--unless-known-in <other>]

Runs `unmunch` (Debian's hunspell-tools) on the dictionary and its .aff beside it, lower-cases
the forms, keeps those made of the language's letters (joiners only between letters), and writes
them sorted by UTF-16 code units, one per line, xz-compressed. The generator adds them to the
language's known words and trigram set (`<lang>_dict.txt.xz`) or its known words only
(`<lang>_forms.txt.xz`). Needs hunspell-tools and the dictionary's package; the build itself does not.

--stems takes the dictionary's entries as they stand, without their affixed forms (unmunch
crashes on hy_AM).

--words takes a plain word list, one form per line, in place of a dictionary: ka has no Debian
dictionary, and hy_AM spells in the classical orthography, so both take the word list of the
Tesseract OCR model of their language (Debian's tesseract-ocr-kat / tesseract-ocr-hye, written out
with `combine_tessdata -u` and `dawg2wordlist`).

--unless-known-in <other> drops every form that the lists of another language of the same letters
know and this language's own lists (the frequency list, the dictionary forms) do not: the ukr
model's list holds Russian words (что).

--unless-hiding drops every form whose key-for-key conversion from a layout of its language to a
layout of another language is a known word there (any list of that language in the folder): typed
on the wrong layout, that word would arrive as a known word and be kept. Dictionaries are full of
such forms (en_US has `yt`, which is `не` typed on the English layout; ru_RU has `еру`, which is
`the` typed on the Russian one).
"""
import lzma
import os
import subprocess
import sys
import unicodedata

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layouts as layout_tables  # noqa: E402
from languages import LANGUAGES, LETTERS, fits, spelled, utf16_key, write_list  # noqa: E402

LIST_SUFFIXES = [".txt", "_tech.txt", "_dict.txt.xz", "_forms.txt.xz"]


def encoding_of(aff):
    with open(aff, "rb") as f:
        for line in f:
            fields = line.lstrip(b"\xef\xbb\xbf").split()
            if len(fields) >= 2 and fields[0] == b"SET":
                return fields[1].decode("ascii")
    return "ISO8859-1"


def known_words(folder, lang):
    words = set()
    for suffix in LIST_SUFFIXES:
        path = os.path.join(folder, lang + suffix)
        if os.path.exists(path):
            with (lzma.open if path.endswith(".xz") else open)(path, "rt", encoding="utf-8") as f:
                words.update(line.strip() for line in f)
    words.discard("")
    return words


def hiding(forms, lang, folder):
    """The forms that, typed on a layout of lang, are what a known word of another language gives."""
    tables = layout_tables.load()
    sources = [t for t in tables.values() if t.lang == lang]
    found = set()
    for other in LANGUAGES:
        # Languages sharing letters (ru, uk) convert to near copies of each other: no wrong layout
        # of another script is involved, and the lists do not check those pairs either.
        if LETTERS[other] & LETTERS[lang]:
            continue
        targets = [t for t in tables.values() if t.lang == other]
        if not targets:
            continue
        other_words = known_words(folder, other)
        for form in forms:
            for s in sources:
                if any(layout_tables.same_keys(form, s, t) in other_words for t in targets):
                    found.add(form)
                    break
    return found


# Shorter dictionary forms are mostly abbreviations (вц, пл); as known words they let a
# mid-word conversion run on through a technical name (DW_EH_PE became ВЦ_УР_ЗУ). A Hangul
# letter is a whole syllable: two of them make a common word (세금, 조약).
MIN_LETTERS = 3
MIN_LETTERS_OF = {"ko": 2, "th": 2}


def main(lang, dic, out, *options):
    if "--words" in options:
        enc = "utf-8"
        with open(dic, "rb") as f:
            raw = f.read()
    elif "--stems" in options:
        enc = encoding_of(dic[: -len(".dic")] + ".aff").replace("microsoft-cp", "cp")
        with open(dic, "rb") as f:
            raw = b"".join(f.readlines()[1:])  # the first line is the entry count
    else:
        aff = dic[: -len(".dic")] + ".aff"
        enc = encoding_of(aff).replace("microsoft-cp", "cp")
        raw = subprocess.run(["unmunch", dic, aff], check=True, capture_output=True).stdout
    forms = set()
    for line in raw.decode(enc, errors="replace").splitlines():
        # hunspell-ko writes its entries as conjoining jamo: NFC makes them syllables.
        word = spelled(unicodedata.normalize("NFC", line.split("/")[0].strip().lower()), lang)
        if len(word) >= MIN_LETTERS_OF.get(lang, MIN_LETTERS) and fits(word, lang):
            forms.add(word)
    if "--unless-known-in" in options:
        other = options[options.index("--unless-known-in") + 1]
        folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "words")
        own = set()
        for suffix in [".txt", "_tech.txt", "_dict.txt.xz"]:
            path = os.path.join(folder, lang + suffix)
            if os.path.exists(path):
                with (lzma.open if path.endswith(".xz") else open)(path, "rt", encoding="utf-8") as f:
                    own.update(line.strip() for line in f)
        foreign = {w for w in forms & known_words(folder, other) if w not in own}
        print(f"{lang}: {len(foreign)} forms dropped: words of {other} only")
        forms -= foreign
    if "--unless-hiding" in options:
        hidden = hiding(forms, lang, options[options.index("--unless-hiding") + 1])
        print(f"{lang}: {len(hidden)} forms dropped: they hide words of another language")
        forms -= hidden
    write_list(out, sorted(forms, key=utf16_key))
    print(f"{lang}: {len(forms)} forms")


if __name__ == "__main__":
    main(*sys.argv[1:])
