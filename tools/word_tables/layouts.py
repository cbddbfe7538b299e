"""Key maps of the built-in keyboard layouts, read from keyboard_layout_kit/builtin_layouts.cpp.

The curation scripts convert list forms key for key; reading the program's own tables keeps them
from drifting apart from what the converter does.
"""
import os
import re

DEFAULT_SOURCE = os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "keyboard_layout_kit", "builtin_layouts.cpp"
)

# {"id", "lang", "name", Script::x, u"chars"sv, u"shiftChars"sv},
_ROW = re.compile(
    r'\{"(?P<id>[^"]+)",\s*"(?P<lang>[^"]+)",\s*"(?:[^"\\]|\\.)*",\s*Script::\w+,\s*'
    r'u"(?P<chars>(?:[^"\\]|\\.)*)"sv,\s*u"(?P<shift>(?:[^"\\]|\\.)*)"sv\}'
)
_ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|[0-7]{1,3}|.)")
_NO_CHAR = "\0"
KEY_POSITIONS = 47


def _unescape(text):
    def one(m):
        e = m.group(1)
        if e[0] == "u":
            return chr(int(e[1:], 16))
        if e[0] in "01234567":
            return chr(int(e, 8))
        return {"n": "\n", "t": "\t"}.get(e, e)

    return _ESCAPE.sub(one, text)


class Layout:
    def __init__(self, layout_id, lang, chars, shift_chars):
        if len(chars) != KEY_POSITIONS or len(shift_chars) != KEY_POSITIONS:
            raise ValueError(f"layout {layout_id}: expected {KEY_POSITIONS} keys per layer")
        self.id, self.lang, self.chars, self.shift_chars = layout_id, lang, chars, shift_chars
        self._key = {}
        # The first key that gives a character wins, the unshifted layer first, as in the converter.
        for layer in (chars, shift_chars):
            for pos, ch in enumerate(layer):
                if ch != _NO_CHAR:
                    self._key.setdefault(ch, (layer is shift_chars, pos))

    def key_of(self, ch):
        return self._key.get(ch)

    def glyph(self, key):
        shifted, pos = key
        ch = (self.shift_chars if shifted else self.chars)[pos]
        return None if ch == _NO_CHAR else ch


def load(path=DEFAULT_SOURCE):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    layouts = {}
    for m in _ROW.finditer(source):
        layouts[m["id"]] = Layout(m["id"], m["lang"], _unescape(m["chars"]), _unescape(m["shift"]))
    if "en" not in layouts:
        raise ValueError(f"no layout rows found in {path}")
    return layouts


def same_keys(word, source, target):
    """The characters of target on the keys that give word on source; None when a key is missing."""
    out = []
    for ch in word:
        key = source.key_of(ch)
        glyph = target.glyph(key) if key else None
        if glyph is None:
            return None
        out.append(glyph)
    return "".join(out)
