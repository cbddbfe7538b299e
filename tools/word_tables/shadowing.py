#!/usr/bin/env python3
"""Junk forms that shadow real words of another language.

A form of one list whose key-for-key conversion to a layout of another language is a known form
there hides that word: typed on the wrong layout, the word arrives as a known word of the layout
it was typed on and is kept. When the hiding form is itself junk (an abbreviation or a misspelling
from subtitles, such as the en form "ghb" that hides "при"), dropping it from its list lets the
word be restored.

A form is junk when it has at least three letters, the system spell checker of its language rejects
it in lower case, Capitalised and in capitals (so names and abbreviations it knows stay), and it is
rarer, per million words of its own frequency list, than the form it hides. Real words (herb, tot,
to) stay even when they collide. Shorter forms always stay: most of them are abbreviations (LF, ВС),
which the spell checkers barely cover, and dropping them changed correctly typed text.

Run alone it prints the collisions and the forms judged junk over the whole frequency lists (the
selection checks only the forms it chose, so it may drop fewer); --all shows the forms kept too:
  shadowing.py <folder with <lang>.tsv> [--all]
It needs the `hunspell` program and the dictionaries en_US, ru_RU and uk_UA (Debian packages
hunspell, hunspell-en-us, hunspell-ru, hunspell-uk); the build does not.
"""
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layouts as layout_tables  # noqa: E402

# Language pairs checked, as (list whose junk forms are dropped, language whose words they hide).
PAIRS = [("en", "ru"), ("ru", "en"), ("en", "uk"), ("uk", "en")]
# Spell-checker dictionary of each list language.
DICTIONARIES = {"en": "en_US", "ru": "ru_RU", "uk": "uk_UA"}
DICTIONARY_DIRS = ["/usr/share/hunspell"]
MIN_LETTERS = 3


class Collision:
    def __init__(self, form, hidden, source_layout, target_layout):
        self.form, self.hidden = form, hidden
        self.source_layout, self.target_layout = source_layout, target_layout


def collisions(forms, lang, other_forms, other_lang, tables):
    """Each form of lang whose conversion to a layout of other_lang is a form of other_lang."""
    sources = [t for t in tables.values() if t.lang == lang]
    targets = [t for t in tables.values() if t.lang == other_lang]
    found = {}
    for form in forms:
        for s in sources:
            for t in targets:
                converted = layout_tables.same_keys(form, s, t)
                if converted and converted != form and converted in other_forms and form not in found:
                    found[form] = Collision(form, converted, s.id, t.id)
    return list(found.values())


def dictionary_path(name):
    for d in DICTIONARY_DIRS:
        base = os.path.join(d, name)
        if os.path.exists(base + ".aff") and os.path.exists(base + ".dic"):
            return base
    sys.exit(f"spell-checker dictionary {name} not found in {DICTIONARY_DIRS}; install hunspell-* packages")


def _spellings(form):
    return {form, form[:1].upper() + form[1:], form.upper()}


def rejected(forms, lang):
    """The forms the spell checker of lang rejects in every spelling: lower, Capitalised, capitals."""
    forms = sorted(set(forms))
    if not forms:
        return set()
    lines = []
    for f in forms:
        lines.extend(sorted(_spellings(f)))
    # -L prints the input lines that hold a misspelled word, without computing suggestions.
    result = subprocess.run(
        ["hunspell", "-d", dictionary_path(DICTIONARIES[lang]), "-i", "UTF-8", "-L"],
        input="\n".join(lines) + "\n",
        capture_output=True,
        text=True,
        encoding="utf-8",
        check=True,
    )
    wrong = set(result.stdout.splitlines())
    return {f for f in forms if _spellings(f) <= wrong}


def per_million(counts):
    total = sum(counts.values()) or 1
    return {w: c * 1e6 / total for w, c in counts.items()}


def junk_forms(selected, counts, tables, pairs=PAIRS):
    """{lang: {form: Collision}} of the junk forms of selected[lang] that hide words of another list.

    selected: lang -> set of chosen forms; counts: lang -> {form: count} of its frequency list.
    """
    freq = {lang: per_million(c) for lang, c in counts.items()}
    out = {}
    for lang, other in pairs:
        if lang not in selected or other not in selected:
            continue
        found = [
            c
            for c in collisions(selected[lang], lang, selected[other], other, tables)
            if sum(ch.isalpha() for ch in c.form) >= MIN_LETTERS
        ]
        bad = rejected([c.form for c in found], lang)
        for c in found:
            if c.form in bad and freq[lang].get(c.form, 0.0) < freq[other].get(c.hidden, 0.0):
                out.setdefault(lang, {})[c.form] = c
    return out


def main(argv):
    from select_words import ranked_counts  # noqa: E402

    show_all = "--all" in argv
    paths = [a for a in argv if a != "--all"]
    if len(paths) != 1:
        sys.exit(__doc__)
    langs = sorted({x for p in PAIRS for x in p})
    counts = {lang: ranked_counts(os.path.join(paths[0], lang + ".tsv"), lang) for lang in langs}
    tables = layout_tables.load()
    selected = {lang: set(c) for lang, c in counts.items()}
    freq = {lang: per_million(c) for lang, c in counts.items()}
    junk = junk_forms(selected, counts, tables)
    for lang, other in PAIRS:
        found = collisions(selected[lang], lang, selected[other], other, tables)
        bad = junk.get(lang, {})
        print(f"{lang} forms hiding {other} words: {len(found)} collisions, {len(bad)} junk")
        for c in sorted(found, key=lambda c: -freq[other].get(c.hidden, 0)):
            mark = "JUNK" if c.form in bad else "keep"
            if show_all or c.form in bad:
                print(
                    f"  {mark} {c.form} ({freq[lang].get(c.form, 0):.3g}/M) hides {c.hidden} "
                    f"({freq[other].get(c.hidden, 0):.3g}/M) [{c.source_layout}->{c.target_layout}]"
                )


if __name__ == "__main__":
    main(sys.argv[1:])
