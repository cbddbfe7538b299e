"""Per-language letter patterns shared by the list selection and the table generator."""

import lzma

# Code order of the embedded tables; the script map picks candidates in this order.
LANGUAGES = ["en", "ru", "uk", "be", "kk", "he", "el", "th", "hy", "ka", "ar", "fa", "ko"]


def _ranges(*items):
    cps = set()
    for item in items:
        if isinstance(item, tuple):
            cps.update(range(item[0], item[1] + 1))
        else:
            cps.add(item)
    return frozenset(cps)


# The letters a language's lower-case words are made of.
LETTERS = {
    "en": _ranges((0x61, 0x7A)),
    "ru": _ranges((0x430, 0x44F), 0x451),
    "uk": _ranges((0x430, 0x449), 0x44C, 0x44E, 0x44F, 0x454, 0x456, 0x457, 0x491),
    "be": _ranges((0x430, 0x437), (0x439, 0x448), 0x44B, 0x44C, 0x44D, 0x44E, 0x44F, 0x451, 0x456, 0x45E),
    "kk": _ranges((0x430, 0x44F), 0x451, 0x4D9, 0x493, 0x49B, 0x4A3, 0x4E9, 0x4B1, 0x4AF, 0x4BB, 0x456),
    "he": _ranges((0x5D0, 0x5EA)),
    "el": _ranges((0x3B1, 0x3C9), 0x3AC, 0x3AD, 0x3AE, 0x3AF, 0x3CC, 0x3CD, 0x3CE, 0x3CA, 0x3CB, 0x390, 0x3B0),
    "th": _ranges((0xE01, 0xE4E)),
    "hy": _ranges((0x561, 0x587)),
    "ka": _ranges((0x10D0, 0x10F0)),
    "ar": _ranges((0x621, 0x64A)),
    "fa": _ranges((0x621, 0x64A), 0x67E, 0x686, 0x698, 0x6A9, 0x6AF, 0x6CC),
    "ko": _ranges((0xAC00, 0xD7A3)),
}

# Characters that join the parts of one word: hyphen-minus, apostrophe, modifier apostrophe, underscore.
JOINERS = frozenset("-'\u02bc_")


def parts(word):
    """The word split at joiners (empty parts kept)."""
    out, cur = [], []
    for ch in word:
        if ch in JOINERS:
            out.append("".join(cur))
            cur = []
        else:
            cur.append(ch)
    out.append("".join(cur))
    return out


def fits(word, lang):
    """A list entry: letters of the language, joiners only inside and between letters."""
    letters = LETTERS[lang]
    ps = parts(word)
    return all(p and all(ord(c) in letters for c in p) for p in ps)


def utf16_key(word):
    """Sort key giving UTF-16 code-unit order."""
    return word.encode("utf-16-be")


def write_list(path, words):
    """Writes words one per line, xz-compressed, in the given order. Preset 9 and no timestamps:
    the same words always give the same bytes."""
    with lzma.open(path, "wb", preset=9) as f:
        f.write("".join(w + "\n" for w in words).encode("utf-8"))


def trigrams(word):
    """Trigrams of each joiner-separated part, written with ^ before and $ after it."""
    out = set()
    for p in parts(word):
        if not p:
            continue
        s = "^" + p + "$"
        for i in range(len(s) - 2):
            out.add(s[i : i + 3])
    return out
