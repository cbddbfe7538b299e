#!/usr/bin/env python3
"""Writes the word lists and their trigram sets as one data file, in the form the program uses.

  generate.py <data/words> <output.dat>

A language's known words and trigrams come from `<lang>.txt` (chosen from frequency lists) and
`<lang>_dict.txt.xz` (forms expanded from a dictionary, dictionary_forms.py); `<lang>_tech.txt`
adds known words only. `<lang>_abbrev.txt.xz` (abbreviations.py) joins the further-forms table
below in capitals. `<lang>_forms.txt.xz` (dictionary forms too) joins them for the languages
of FORMS_IN_BASE; for the others it goes into a table of its own that only answers whether a word
is known: the searches for near words, prefixes and compounds, and with them the typo
suggestions, keep to the frequency list. `<lang>_ranks.txt.xz` (ranked_forms.py), where a language
has one, holds its most frequent forms, most frequent first: a third table, in that order, whose
word numbers are the forms' frequency ranks. The program maps the file read-only and reads it in
place, so everything is laid out here as the lookups want it. Per language: the known words (base list plus technical additions, sorted by
UTF-16 code units, no duplicates) back to back in UTF-16, their start offsets, an open-addressing
hash index of word numbers, the trigrams of the base list packed into integers in a second
open-addressing set, and the sorted letters the words use. The layout is described in
vantor/core/plausibility/word_data_format.h; both sides must agree on it and on the hashes.
"""
import lzma
import os
import struct
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when run from the build
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from languages import LANGUAGES, LETTERS, fits, trigrams, utf16_key  # noqa: E402

MAGIC = b"VNTWORDS"
VERSION = 3
# A slot of the word index holds the word number + 1 in its low 24 bits and a tag in the top 8.
MAX_WORDS = (1 << 24) - 2
MASK64 = (1 << 64) - 1
HEADER = struct.Struct("<8sII")
# code, then (offset, count) for text, starts, slots, trigrams, alphabet; word and trigram counts.
ENTRY = struct.Struct("<8s" + "QQ" * 5 + "QQ")


def read_list(path, lang):
    words = []
    if not os.path.exists(path):
        return words
    with (lzma.open if path.endswith(".xz") else open)(path, "rt", encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            w = line.strip()
            if not w:
                continue
            if not fits(w, lang):
                raise SystemExit(f"{path}:{n}: not a {lang} word")
            words.append(w)
    return words


def utf16_units(text):
    data = text.encode("utf-16-le")
    return struct.unpack(f"<{len(data) // 2}H", data)


def hash_units(units):
    h = 0xCBF29CE484222325  # FNV-1a
    for u in units:
        h ^= u
        h = (h * 0x100000001B3) & MASK64
    return h ^ (h >> 29)


def mix_key(key):
    key ^= key >> 33
    key = (key * 0xFF51AFD7ED558CCD) & MASK64
    key ^= key >> 33
    return key


def pack_trigram(tri):
    a, b, c = (ord(ch) for ch in tri)
    return (a << 42) | (b << 21) | c


def table_size(count):
    """A power of two with load factor at most two thirds."""
    size = 16
    while size * 2 < count * 3:
        size *= 2
    return size


def read_ranked(path, lang):
    """The forms in their file order, each once: a form's number is its frequency rank."""
    seen, ranked = set(), []
    for w in read_list(path, lang):
        if w not in seen:
            seen.add(w)
            ranked.append(w)
    return ranked


def language_sections(lang, words, tris, capitals=False):
    units = [utf16_units(w) for w in words]
    text, starts = [], []
    for u in units:
        starts.append(len(text))
        text.extend(u)
    starts.append(len(text))

    slots = [0] * table_size(len(words))
    mask = len(slots) - 1
    for i, u in enumerate(units):
        h = hash_units(u)
        slot = h & mask
        while slots[slot]:
            slot = (slot + 1) & mask
        slots[slot] = ((h >> 56) << 24) | (i + 1)

    packed = [0] * table_size(len(tris))
    tmask = len(packed) - 1
    for tri in sorted(tris, key=utf16_key):
        key = pack_trigram(tri)
        slot = mix_key(key) & tmask
        while packed[slot] and packed[slot] != key:
            slot = (slot + 1) & tmask
        packed[slot] = key

    letters = LETTERS[lang]
    if capitals:
        # The further forms' capitals tell the program that they hold abbreviations.
        letters = letters | {ord(chr(u).upper()) for u in letters if len(chr(u).upper()) == 1}
    alphabet = sorted({u for u in text if u in letters})
    return [
        (struct.pack(f"<{len(text)}H", *text), len(text)),
        (struct.pack(f"<{len(starts)}I", *starts), len(starts)),
        (struct.pack(f"<{len(slots)}I", *slots), len(slots)),
        (struct.pack(f"<{len(packed)}Q", *packed), len(packed)),
        (struct.pack(f"<{len(alphabet)}H", *alphabet), len(alphabet)),
    ]


# Languages whose `<lang>_forms.txt.xz` (OCR word lists) join the base vocabulary, trigrams and
# searches included. Their frequency lists are small or lack inflected forms, so correct words
# looked like letter salad: on the development sentences (eager) ka false conversions fell from
# 0.75% to 0.19%, hy from 0.81% to 0.46%, th from 0.57% to 0.29%, with recall up in all seven.
# uk and kk stay known-only: their OCR words made more mistyped words convert to something else.
# he joined later: recall3+ (every word mistyped, eager) 94.70% -> 95.76%, false conversions
# 0.08% -> 0.05%.
FORMS_IN_BASE = {"be", "el", "th", "hy", "ka", "ar", "fa", "he"}


def with_ligatures(words, lang):
    """Armenian writes ե + ւ as the ligature և; the dictionary and OCR lists spell it out (եւ).
    Each such word also gets its spelling with the ligature, as typed text has it."""
    if lang != "hy":
        return words
    return words + [w.replace("եւ", "և") for w in words if "եւ" in w]


def build(src):
    languages, extra, ranks = [], [], []
    for lang in LANGUAGES:
        base = read_list(os.path.join(src, lang + ".txt"), lang)
        base += with_ligatures(read_list(os.path.join(src, lang + "_dict.txt.xz"), lang), lang)
        if lang in FORMS_IN_BASE:
            # Entries joined by underscores are phrases, no words: they stay known-only.
            forms = with_ligatures(read_list(os.path.join(src, lang + "_forms.txt.xz"), lang), lang)
            base += [w for w in forms if "_" not in w]
        tech = read_list(os.path.join(src, lang + "_tech.txt"), lang)
        words = sorted(set(base) | set(tech), key=utf16_key)
        if len(words) > MAX_WORDS:
            raise SystemExit(f"{lang}: {len(words)} words, more than the index holds ({MAX_WORDS})")
        for w in words:
            if any(ord(c) > 0xFFFF for c in w):
                raise SystemExit(f"{lang}: a letter outside the basic plane")
        tri = set()
        for w in base:
            tri |= trigrams(w)
        languages.append((lang, len(words), len(tri), language_sections(lang, words, tri)))
        known = set(words)
        forms = set(with_ligatures(read_list(os.path.join(src, lang + "_forms.txt.xz"), lang), lang)) - known
        # The further forms' own trigrams: names and rare forms that the base lacks, asked only when
        # a conversion nearly reads as the language.
        form_tri = set()
        for w in forms:
            form_tri |= trigrams(w)
        form_tri -= tri
        # Abbreviations go in as written, in capitals: every other lookup is lower-cased first, so
        # only a word typed in capitals meets them.
        forms |= {w.upper() for w in read_list(os.path.join(src, lang + "_abbrev.txt.xz"), lang)}
        forms = sorted(forms, key=utf16_key)
        extra.append(
            (lang + "+", len(forms), len(form_tri), language_sections(lang, forms, form_tri, capitals=True))
        )
        ranked = read_ranked(os.path.join(src, lang + "_ranks.txt.xz"), lang)
        ranks.append((lang + "#", len(ranked), 0, language_sections(lang, ranked, set())))
    languages += extra + ranks

    offset = HEADER.size + ENTRY.size * len(languages)
    blobs, entries = [], []
    for lang, word_count, trigram_count, sections in languages:
        fields = []
        for data, count in sections:
            offset += -offset % 8  # every array starts 8-aligned
            blobs.append((offset, data))
            fields += [offset, count]
            offset += len(data)
        entries.append(ENTRY.pack(lang.encode("ascii"), *fields, word_count, trigram_count))
    out = bytearray(offset)
    out[: HEADER.size] = HEADER.pack(MAGIC, VERSION, len(LANGUAGES))
    out[HEADER.size : HEADER.size + ENTRY.size * len(entries)] = b"".join(entries)
    for at, data in blobs:
        out[at : at + len(data)] = data
    return bytes(out)


def main(src, out_path):
    data = build(src)
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    # Rewrite only on change so that an unchanged list does not touch what depends on the file.
    try:
        with open(out_path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    tmp = out_path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, out_path)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
