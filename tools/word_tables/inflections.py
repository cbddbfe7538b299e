"""Inflected forms of frequent words in place of the rarest forms of a list, at the same size.

A frequency list of subtitles lacks many inflected forms of common words (системах, вызовах,
областью); typed on the wrong layout such a form is not known, and a known shorter core can win
(`cbcntvf[` became система[). This swaps the rarest forms of a list for the missing forms of the
most frequent dictionary entries, keeping the list's size:

1. Every entry of the Hunspell dictionary is expanded into its forms with `unmunch` (a marker
   entry after each one tells where its forms end); forms are lower-cased and kept when they fit
   the language's letters.
2. An entry's estimate is the count one of its forms can expect: the counts of its forms in the
   frequency list, each shared among the entries that have that form, divided by its number of
   forms. Entries with fewer than two forms in the frequency list are left out: one attested form
   is as likely a homonym (знать the verb lends nothing to знать the noun).
3. The candidates are the forms of those entries missing from the list, best estimate first; the
   first `swaps` are taken.
4. As many forms leave the list, rarest first, skipping forms of fewer than four letters (short
   rare forms keep correctly typed abbreviations from being converted), forms whose own entry's
   estimate reaches the last candidate's (they would be chosen again), and forms holding a
   trigram no remaining form has (the trigram set never shrinks: rare forms carry the only
   trigrams of names and rare letters such as ё and ъ).

Needs the `unmunch` program (Debian package hunspell-tools) and the dictionary (hunspell-ru).
"""
import os
import subprocess
import sys
import tempfile
from collections import Counter

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from languages import fits, trigrams, utf16_key  # noqa: E402

MIN_ATTESTED_FORMS = 2
MIN_SWAPPED_LETTERS = 4
_MARKER = "vantorentryend"


def expand(dictionary, lang):
    """The forms of each entry of a Hunspell dictionary (path without extension), as sets."""
    with open(dictionary + ".dic", encoding="utf-8") as f:
        lines = f.read().splitlines()
    marked = []
    for i, entry in enumerate(lines[1:]):
        if entry.strip():
            marked.extend([entry, f"{_MARKER}{i}"])
    with tempfile.TemporaryDirectory() as tmp:
        dic = os.path.join(tmp, "marked.dic")
        with open(dic, "w", encoding="utf-8") as f:
            f.write(f"{len(marked)}\n" + "\n".join(marked) + "\n")
        out = subprocess.run(
            ["unmunch", dic, dictionary + ".aff"],
            capture_output=True,
            text=True,
            encoding="utf-8",
            check=True,
        ).stdout
    entries, current = [], set()
    for line in out.splitlines():
        word = line.strip()
        if word.startswith(_MARKER):
            if current:
                entries.append(current)
            current = set()
        elif word:
            word = word.lower()
            if fits(word, lang):
                current.add(word)
    return entries


def estimates(entries, counts):
    """{form: the best estimate of the entries that have it}, over entries attested well enough."""
    sharing = Counter(f for e in entries for f in e)
    best = {}
    for e in entries:
        if sum(1 for f in e if counts.get(f, 0) > 0) < MIN_ATTESTED_FORMS:
            continue
        estimate = sum(counts.get(f, 0) / sharing[f] for f in e) / len(e)
        for f in e:
            if estimate > best.get(f, 0.0):
                best[f] = estimate
    return best


def swap(base, keep, counts, entries, swaps):
    """(new base, forms added, forms removed): base (most frequent first) with up to `swaps` forms
    traded for missing inflected forms. Forms in `keep` (technical additions) are never added."""
    best = estimates(entries, counts)
    keep = set(keep)
    present = set(base) | keep
    candidates = sorted((f for f in best if f not in present), key=lambda f: (-best[f], utf16_key(f)))
    candidates = candidates[:swaps]
    if not candidates:
        return list(base), [], []
    floor = best[candidates[-1]]
    held = Counter(t for w in base for t in trigrams(w))
    removed = []
    for w in reversed(base):
        if len(removed) == len(candidates):
            break
        if w in keep or len(w) < MIN_SWAPPED_LETTERS or best.get(w, 0.0) >= floor:
            continue
        own = trigrams(w)
        if all(held[t] >= 2 for t in own):
            held.subtract(own)
            removed.append(w)
    added = candidates[: len(removed)]
    gone = set(removed)
    return [w for w in base if w not in gone] + added, added, removed
