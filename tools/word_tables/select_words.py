#!/usr/bin/env python3
"""Chooses the checked-in word lists (data/words/) from frequency lists.

Run by hand when the source lists change:
  select_words.py [--size LANG=N ...] [--swaps LANG=N ...] [--keep-shadows] SOURCES DEST
SOURCES is the folder with <lang>.tsv, en_tech.txt and ru_tech.txt; DEST is data/words.
--size overrides a language's target for trying other sizes with the accuracy evaluator;
"all" takes every form that fits. --swaps overrides how many rare forms are traded for inflected
forms (inflections.py; 0 trades none). --keep-shadows keeps the junk forms that hide words of
another language (see shadowing.py). Both are for measuring what each step gains.
Each <lang>.txt gets the most frequent forms that fit the language's letters, less the junk forms
that hide real words of another language when typed on the wrong layout (shadowing.py), with the
rarest ru forms traded for inflected forms of frequent words (inflections.py); <lang>_tech.txt
(en, ru) gets the technical additions that are not already in the base list. The base size is
chosen so that base plus additions give the target size. These two steps need the programs
`hunspell` and `unmunch` (Debian packages hunspell, hunspell-tools) and the dictionaries en_US,
ru_RU and uk_UA (hunspell-en-us, hunspell-ru, hunspell-uk); the build needs none of them.
"""
import os
import sys
import unicodedata

sys.dont_write_bytecode = True  # keep the source tree clean when run from the build
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from languages import LANGUAGES, fits, utf16_key  # noqa: E402
import inflections  # noqa: E402
import layouts  # noqa: E402
import shadowing  # noqa: E402

# Known-word counts per language (base plus technical additions). en and ru take every form of
# their frequency lists and uk 25k: on the development sentences the accuracy evaluator
# measured higher recall and no more false conversions than with ~20k forms. Larger uk or be
# lists would bring all 13 languages too close to 16 MB resident.
TARGETS = {
    "en": 49030, "ru": 49327, "uk": 25000, "be": 18231, "kk": 4646, "he": 20000, "el": 37011,
    "th": 20000, "hy": 6822, "ka": 20000, "ar": 20000, "fa": 20000, "ko": 20000,
}
# Forms of the list traded for missing inflected forms of frequent words (inflections.py), and the
# Hunspell dictionary they come from. 5,000 for ru: on the development sentences it restored more
# mistyped words (системах, вызовах) and changed no more correctly typed ones; in trials with
# 10,000 and 20,000 the rare forms lost cost as much recall as the inflected ones gained.
INFLECTION_SWAPS = {"ru": ("ru_RU", 5000)}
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
    return list(ranked_counts(path, lang))


def ranked_counts(path, lang):
    """{form: count} in the list's order; counts of forms that clean to the same form add up."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            w = clean(fields[0], lang)
            if w:
                count = int(fields[1]) if len(fields) > 1 and fields[1].isdigit() else 0
                out[w] = out.get(w, 0) + count
    return out


def write(path, words):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for w in sorted(words, key=utf16_key):
            f.write(w + "\n")


def choose(words, tech, target):
    """(base, extra): the most frequent forms, and the additions they lack, together target forms."""
    if target is None:
        target = len(set(words) | set(tech))
    if not tech:
        return words[:target], []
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
    return words[:n], [w for w in tech if w not in base_set]


def main(src, dst, targets, keep_shadows=False, swaps=None):
    swaps = {lang: n for lang, (_, n) in INFLECTION_SWAPS.items()} if swaps is None else swaps
    counts, techs, chosen, entries, swapped = {}, {}, {}, {}, {}

    def pick(lang, words):
        base, extra = choose(words, techs[lang], targets[lang])
        if swaps.get(lang):
            if lang not in entries:
                dictionary = shadowing.dictionary_path(INFLECTION_SWAPS[lang][0])
                entries[lang] = inflections.expand(dictionary, lang)
            base, added, _ = inflections.swap(base, techs[lang], counts[lang], entries[lang], swaps[lang])
            swapped[lang] = len(added)
        return base, extra

    for lang in LANGUAGES:
        counts[lang] = ranked_counts(os.path.join(src, lang + ".tsv"), lang)
        tech_path = os.path.join(src, lang + "_tech.txt")
        techs[lang] = ranked(tech_path, lang) if os.path.exists(tech_path) else []
        chosen[lang] = pick(lang, list(counts[lang]))

    # Dropping junk forms lets the next forms in; those may hide words in turn, so repeat until
    # nothing changes. Technical additions are chosen by hand and never dropped.
    dropped = {lang: {} for lang in LANGUAGES}
    while not keep_shadows:
        known = {lang: set(base) | set(extra) for lang, (base, extra) in chosen.items()}
        junk = shadowing.junk_forms(known, counts, layouts.load())
        grew = False
        for lang, forms in junk.items():
            fresh = {f: c for f, c in forms.items() if f not in dropped[lang] and f not in techs[lang]}
            if fresh:
                dropped[lang].update(fresh)
                chosen[lang] = pick(lang, [w for w in counts[lang] if w not in dropped[lang]])
                grew = True
        if not grew:
            break

    for lang in LANGUAGES:
        base, extra = chosen[lang]
        write(os.path.join(dst, lang + ".txt"), base)
        if techs[lang]:
            write(os.path.join(dst, lang + "_tech.txt"), extra)
        total = len(base) + len(extra)
        target = targets[lang]
        note = "" if target is None or total == target else f"  (target {target}: list is thinner)"
        shadows = f", {len(dropped[lang])} shadowing junk forms dropped" if dropped[lang] else ""
        traded = f", {swapped[lang]} rare forms traded for inflected forms" if swapped.get(lang) else ""
        print(f"{lang}: {len(base)} base + {len(extra)} technical = {total}{shadows}{traded}{note}")


def parse(argv):
    targets, paths, keep_shadows = dict(TARGETS), [], False
    swaps = {lang: n for lang, (_, n) in INFLECTION_SWAPS.items()}
    i = 0
    while i < len(argv):
        if argv[i] == "--keep-shadows":
            keep_shadows = True
            i += 1
        elif argv[i] == "--swaps" and i + 1 < len(argv):
            lang, _, n = argv[i + 1].partition("=")
            if lang not in INFLECTION_SWAPS or not n.isdigit():
                langs = ", ".join(sorted(INFLECTION_SWAPS))
                sys.exit(f"bad --swaps {argv[i + 1]!r}: expected LANG=N, LANG one of {langs}")
            swaps[lang] = int(n)
            i += 2
        elif argv[i] == "--size" and i + 1 < len(argv):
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
    return paths[0], paths[1], targets, keep_shadows, swaps


if __name__ == "__main__":
    main(*parse(sys.argv[1:]))
