#!/usr/bin/env python3
"""Chooses the checked-in word lists (data/words/) from frequency lists.

Run by hand when the source lists change:
  select_words.py [--size LANG=N ...] <folder with <lang>.tsv, en_tech.txt, ru_tech.txt> <data/words>
--size overrides a language's target for trying other sizes with the accuracy evaluator;
"all" takes every form that fits.
Each <lang>.txt gets the most frequent forms that fit the language's letters; <lang>_tech.txt
(en, ru) gets the technical additions that are not already in the base list. The base size is
chosen so that base plus additions give the target size.
"""
import os
import sys
import unicodedata

sys.dont_write_bytecode = True  # keep the source tree clean when run from the build
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from languages import LANGUAGES, fits, utf16_key  # noqa: E402

# Known-word counts per language (base plus technical additions). en and ru take every form of
# their frequency lists and uk 25k: on the development sentences the accuracy evaluator
# measured higher recall and no more false conversions than with ~20k forms. Larger uk or be
# lists would bring all 13 languages too close to 16 MB resident.
TARGETS = {
    "en": 49030, "ru": 49327, "uk": 25000, "be": 18231, "kk": 4646, "he": 20000, "el": 37011,
    "th": 20000, "hy": 6822, "ka": 20000, "ar": 20000, "fa": 20000, "ko": 20000,
}
# Thai entries are unsegmented phrases; longer ones are sentences rather than words.
MAX_LENGTH = {"th": 45}


def clean(word, lang):
    word = unicodedata.normalize("NFC", word.strip()).lower()
    if not word or not fits(word, lang):
        return None
    if len(word) > MAX_LENGTH.get(lang, 1 << 30):
        return None
    return word


def ranked(path, lang):
    seen, out = set(), []
    with open(path, encoding="utf-8") as f:
        for line in f:
            w = clean(line.split("\t")[0], lang)
            if w and w not in seen:
                seen.add(w)
                out.append(w)
    return out


def write(path, words):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for w in sorted(words, key=utf16_key):
            f.write(w + "\n")


def main(src, dst, targets):
    for lang in LANGUAGES:
        words = ranked(os.path.join(src, lang + ".tsv"), lang)
        tech_path = os.path.join(src, lang + "_tech.txt")
        tech = ranked(tech_path, lang) if os.path.exists(tech_path) else []
        target = targets[lang]
        if target is None:
            target = len(set(words) | set(tech))
        base, extra = [], []
        if tech:
            # Grow the base until base plus the additions it lacks reach the target.
            tech_set = set(tech)
            base_set, missing, n = set(), len(tech_set), 0
            while n < len(words):
                w = words[n]
                grow = 0 if w in tech_set else 1
                if n + 1 + missing - (1 - grow) > target:
                    break
                base_set.add(w)
                missing -= 1 - grow
                n += 1
            base = words[:n]
            extra = [w for w in tech if w not in base_set]
        else:
            base = words[:target]
        write(os.path.join(dst, lang + ".txt"), base)
        if tech:
            write(os.path.join(dst, lang + "_tech.txt"), extra)
        total = len(base) + len(extra)
        note = "" if total == target else f"  (target {target}: list is thinner)"
        print(f"{lang}: {len(base)} base + {len(extra)} technical = {total}{note}")


def parse(argv):
    targets, paths = dict(TARGETS), []
    i = 0
    while i < len(argv):
        if argv[i] == "--size" and i + 1 < len(argv):
            lang, _, size = argv[i + 1].partition("=")
            if lang not in targets or not (size == "all" or size.isdigit()):
                sys.exit(f"bad --size {argv[i + 1]!r}: expected LANG=N or LANG=all")
            targets[lang] = None if size == "all" else int(size)
            i += 2
        else:
            paths.append(argv[i])
            i += 1
    if len(paths) != 2:
        sys.exit(__doc__)
    return paths[0], paths[1], targets


if __name__ == "__main__":
    main(*parse(sys.argv[1:]))
