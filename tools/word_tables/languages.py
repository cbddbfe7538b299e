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


# Marks a language writes between the letters of a word: Hebrew's gershayim in its acronyms
# (עו״ד, צה״ל), which word lists write with an ASCII quote.
INNER_MARKS = {"he": frozenset("\u05f4")}


def spelled(word, lang):
    """The word as the tables hold it: an ASCII quote between two letters of a language with an
    inner mark for it written as that mark (עו"ד is עו״ד)."""
    if lang != "he":
        return word
    letters = LETTERS[lang]
    chars = list(word)
    for i in range(1, len(chars) - 1):
        if chars[i] == '"' and ord(chars[i - 1]) in letters and ord(chars[i + 1]) in letters:
            chars[i] = "\u05f4"
    return "".join(chars)


def fits(word, lang):
    """A list entry: letters of the language, joiners only inside and between letters, and the
    language's inner marks only between two letters."""
    letters = LETTERS[lang]
    marks = INNER_MARKS.get(lang, frozenset())

    def part_fits(p):
        if not p or ord(p[0]) not in letters or ord(p[-1]) not in letters:
            return False
        for i, c in enumerate(p):
            if ord(c) in letters:
                continue
            if c not in marks or ord(p[i - 1]) not in letters or ord(p[i + 1]) not in letters:
                return False
        return True

    return all(part_fits(p) for p in parts(word))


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
