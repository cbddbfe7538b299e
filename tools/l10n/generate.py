#!/usr/bin/env python3
"""Turns the message catalogue (one JSON file per language) into typed C++ accessors.

  generate.py <output folder> <lang>.json...

Every file is one JSON object: "@@locale" (its language code, the file's name), "@@rightToLeft"
(true for languages written from right to left) and one text per message key. en.json is the
template: it alone may describe a key with "@<key>": {"placeholders": {"<name>": {"type":
"String" | "int"}, ...}} (the accessor's parameters, in that order) and "sameInAllLanguages":
true (texts such as the language names that no translation may change).

Any fault stops the build with a message naming the file and the key: a file that is not UTF-8
or not JSON, a key given twice, a key missing from a language or unknown to English, a
placeholder set that differs from the English one, a stray brace, an empty text. Files are
rewritten only when their content changes, so an unchanged catalogue rebuilds nothing.
"""
import json
import os
import re
import sys

TEMPLATE = "en"
PARAM_TYPES = {"String": "const std::string&", "int": "std::int64_t"}
PLACEHOLDER = re.compile(r"\{([A-Za-z_][A-Za-z0-9_]*)\}")
IDENTIFIER = re.compile(r"^[a-z][A-Za-z0-9]*$")
LANGUAGE_CODE = re.compile(r"^[a-z]{2,3}$")
# Names a key cannot take: C++ keywords a message key could plausibly collide with, and the
# catalogue's own members.
RESERVED = {
    "and", "auto", "bool", "break", "case", "catch", "char", "class", "const", "continue",
    "default", "delete", "do", "double", "else", "enum", "explicit", "export", "extern", "false",
    "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new",
    "not", "operator", "or", "private", "protected", "public", "register", "return", "short",
    "signed", "sizeof", "static", "struct", "switch", "template", "this", "throw", "true", "try",
    "typedef", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "while",
    "localeName", "isRightToLeft",
}


class CatalogueError(Exception):
    pass


def fail(where, message):
    raise CatalogueError(f"{where}: {message}")


def no_duplicates(where):
    def hook(pairs):
        seen = {}
        for key, value in pairs:
            if key in seen:
                fail(where, f"key '{key}' is given twice")
            seen[key] = value
        return seen
    return hook


def read_language(path):
    code = os.path.splitext(os.path.basename(path))[0]
    where = os.path.basename(path)
    if not LANGUAGE_CODE.match(code):
        fail(where, "the file name must be a language code such as ru.json")
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        fail(where, f"not UTF-8 (byte 0x{raw[e.start]:02x} at offset {e.start})")
    if text.startswith("\ufeff"):
        fail(where, "starts with a byte order mark; save it as UTF-8 without one")
    try:
        data = json.loads(text, object_pairs_hook=no_duplicates(where))
    except json.JSONDecodeError as e:
        fail(where, f"not valid JSON: {e.msg} at line {e.lineno} column {e.colno}")
    if not isinstance(data, dict):
        fail(where, "must hold one JSON object")
    if data.get("@@locale") != code:
        fail(where, f"\"@@locale\" must be \"{code}\", the file's name")
    rtl = data.get("@@rightToLeft")
    if not isinstance(rtl, bool):
        fail(where, "\"@@rightToLeft\" must be true or false")
    texts, meta = {}, {}
    for key, value in data.items():
        if key.startswith("@@"):
            if key not in ("@@locale", "@@rightToLeft"):
                fail(where, f"unknown setting '{key}'")
        elif key.startswith("@"):
            if code != TEMPLATE:
                fail(f"{code}: key '{key[1:]}'", f"key descriptions belong in {TEMPLATE}.json only")
            meta[key[1:]] = value
        else:
            if not IDENTIFIER.match(key) or key in RESERVED:
                fail(f"{code}: key '{key}'", "a key is a lowerCamelCase name that is not a C++ keyword")
            if not isinstance(value, str):
                fail(f"{code}: key '{key}'", "the text must be a JSON string")
            if not value.strip():
                fail(f"{code}: key '{key}'", "the text is empty")
            texts[key] = value
    return code, rtl, texts, meta


def placeholders(where, text):
    """The placeholder names of a text, in order; a brace outside a placeholder is refused."""
    names = PLACEHOLDER.findall(text)
    if "{" in PLACEHOLDER.sub("", text) or "}" in PLACEHOLDER.sub("", text):
        fail(where, "a brace that is not part of a {name} placeholder")
    return names


def read_template(texts, meta):
    """Per key: its parameters as (name, type) in the accessor's order and the same-text flag."""
    keys = {}
    for key in meta:
        if key not in texts:
            fail(f"{TEMPLATE}: key '{key}'", "described but has no text")
    for key, text in texts.items():
        where = f"{TEMPLATE}: key '{key}'"
        info = meta.get(key, {})
        if not isinstance(info, dict) or set(info) - {"placeholders", "sameInAllLanguages", "description"}:
            fail(where, "a description holds only placeholders, sameInAllLanguages and description")
        declared = info.get("placeholders", {})
        if not isinstance(declared, dict):
            fail(where, "placeholders must be a JSON object")
        params = []
        for name, declaration in declared.items():
            kind = declaration.get("type") if isinstance(declaration, dict) else None
            if kind not in PARAM_TYPES:
                fail(where, f"placeholder '{name}' needs a type, String or int")
            if not IDENTIFIER.match(name) or name in RESERVED:
                fail(where, f"placeholder '{name}' is not a usable parameter name")
            params.append((name, kind))
        used = placeholders(where, text)
        if set(used) != set(declared):
            fail(where, f"the text uses {fmt(set(used))} but the description declares {fmt(set(declared))}")
        keys[key] = (params, info.get("sameInAllLanguages") is True)
    return keys


def fmt(names):
    return " ".join("{" + n + "}" for n in sorted(names)) or "none"


def check_language(code, texts, template_keys, english):
    for key in template_keys:
        if key not in texts:
            fail(f"{code}: key '{key}'", f"is missing (every key of {TEMPLATE}.json needs a text)")
    for key in texts:
        if key not in template_keys:
            fail(f"{code}: key '{key}'", f"is not a key of {TEMPLATE}.json")
    for key, (params, same) in template_keys.items():
        where = f"{code}: key '{key}'"
        expected = {name for name, _ in params}
        found = set(placeholders(where, texts[key]))
        if found != expected:
            fail(where, f"has placeholders {fmt(found)} but the English text has {fmt(expected)}")
        if same and texts[key] != english[key]:
            fail(where, "must read the same in every language, as in English")


# --- C++ output -------------------------------------------------------------------------------

def literal(text):
    """A C++ string literal of the UTF-8 bytes; octal escapes keep it independent of the
    compiler's source character set and never run into a following digit."""
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in "\\\"":
            out.append("\\" + ch)
        elif 0x20 <= byte < 0x7F:
            out.append(ch)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def signature(key, params):
    args = ", ".join(f"{PARAM_TYPES[kind]} {name}" for name, kind in params)
    return f"std::string {key}({args}) const"


def body(text, params):
    kinds = dict(params)
    parts, pos = [], 0
    for m in PLACEHOLDER.finditer(text):
        if m.start() > pos:
            parts.append(f"std::string_view({literal(text[pos:m.start()])})")
        name = m.group(1)
        parts.append(f"std::to_string({name})" if kinds[name] == "int" else name)
        pos = m.end()
    if pos < len(text):
        parts.append(f"std::string_view({literal(text[pos:])})")
    if not params:
        return f"return {literal(text)};"
    return "return joinMessage({" + ", ".join(parts) + "});"


HEADER = "// Generated by tools/l10n/generate.py from data/l10n/*.json; do not edit.\n"


def class_name(code):
    return "AppLocalizations" + code[0].upper() + code[1:]


def abstract_header(keys, english):
    lines = [HEADER, "#pragma once", "", "#include <cstdint>", "#include <initializer_list>", "#include <string>",
             "#include <string_view>", "#include <utility>", "", "namespace vantor::l10n {", "",
             "// The message catalogue: one method per message key, returning the UTF-8 text in the",
             "// catalogue's language; a message with parameters takes them in the English text's order.",
             "class AppLocalizations {", "public:",
             "    virtual ~AppLocalizations() = default;",
             "    AppLocalizations(const AppLocalizations&) = delete;",
             "    AppLocalizations& operator=(const AppLocalizations&) = delete;", "",
             "    // The language code the catalogue was made for (\"ru\", \"he\", ...).",
             "    const std::string& localeName() const { return localeName_; }",
             "    bool isRightToLeft() const { return rightToLeft_; }", ""]
    for key, (params, _) in keys.items():
        # The English text, quoted so that a trailing backslash cannot continue the comment.
        lines.append('    // "' + " ".join(english[key].split()) + '"')
        lines.append(f"    virtual {signature(key, params)} = 0;")
    lines += ["", "protected:",
              "    AppLocalizations(std::string localeName, bool rightToLeft)",
              "        : localeName_(std::move(localeName)), rightToLeft_(rightToLeft) {}",
              "    static std::string joinMessage(std::initializer_list<std::string_view> parts) {",
              "        std::string text;",
              "        for (std::string_view part : parts) text += part;",
              "        return text;",
              "    }", "",
              "private:", "    std::string localeName_;", "    bool rightToLeft_;", "};", "",
              "}  // namespace vantor::l10n", ""]
    return "\n".join(lines)


def language_header(code, keys):
    name = class_name(code)
    lines = [HEADER, "#pragma once", "", '#include "vantor/l10n/app_localizations.h"', "",
             "namespace vantor::l10n {", "", f"class {name} final : public AppLocalizations {{", "public:",
             f"    {name}();", ""]
    for key, (params, _) in keys.items():
        lines.append(f"    {signature(key, params)} override;")
    lines += ["};", "", "}  // namespace vantor::l10n", ""]
    return "\n".join(lines)


def language_source(code, rtl, texts, keys):
    name = class_name(code)
    lines = [HEADER, f'#include "vantor/l10n/app_localizations_{code}.h"', "", "namespace vantor::l10n {", "",
             f'{name}::{name}() : AppLocalizations("{code}", {"true" if rtl else "false"}) {{}}', ""]
    for key, (params, _) in keys.items():
        lines.append(f"{signature(key, params).replace(key + '(', name + '::' + key + '(', 1)} {{")
        lines.append(f"    {body(texts[key], params)}")
        lines.append("}")
    lines += ["", "}  // namespace vantor::l10n", ""]
    return "\n".join(lines)


def table_source(languages):
    codes = sorted(languages)
    lines = [HEADER, '#include "vantor/l10n/catalogue_table.h"', ""]
    lines += [f'#include "vantor/l10n/app_localizations_{code}.h"' for code in codes]
    lines += ["", "namespace vantor::l10n {", "", "namespace {", "",
              "template <class Catalogue>",
              "std::unique_ptr<AppLocalizations> make() {",
              "    return std::make_unique<Catalogue>();", "}", "",
              "constexpr CatalogueEntry kCatalogues[] = {"]
    for code in codes:
        rtl = "true" if languages[code] else "false"
        lines.append(f'    {{"{code}", {rtl}, &make<{class_name(code)}>}},')
    lines += ["};", "", "}  // namespace", "",
              "std::span<const CatalogueEntry> catalogueTable() { return kCatalogues; }", "",
              "}  // namespace vantor::l10n", ""]
    return "\n".join(lines)


def write_if_changed(path, content):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(content)


def generate(out_dir, paths):
    languages = {}
    for path in paths:
        code, rtl, texts, meta = read_language(path)
        if code in languages:
            fail(os.path.basename(path), "this language is given twice")
        languages[code] = (rtl, texts, meta)
    if TEMPLATE not in languages:
        fail(f"{TEMPLATE}.json", "the English template is missing")
    english = languages[TEMPLATE][1]
    keys = read_template(english, languages[TEMPLATE][2])
    for code in sorted(languages):
        check_language(code, languages[code][1], keys, english)

    folder = os.path.join(out_dir, "vantor", "l10n")
    os.makedirs(folder, exist_ok=True)
    write_if_changed(os.path.join(folder, "app_localizations.h"), abstract_header(keys, english))
    for code, (rtl, texts, _) in languages.items():
        write_if_changed(os.path.join(folder, f"app_localizations_{code}.h"), language_header(code, keys))
        write_if_changed(os.path.join(folder, f"app_localizations_{code}.cpp"),
                         language_source(code, rtl, texts, keys))
    write_if_changed(os.path.join(folder, "catalogue_table.cpp"),
                     table_source({code: rtl for code, (rtl, _, _) in languages.items()}))


def main(argv):
    if len(argv) < 3:
        print("usage: generate.py <output folder> <lang>.json...", file=sys.stderr)
        return 2
    try:
        generate(argv[1], argv[2:])
    except CatalogueError as e:
        print(f"l10n catalogue: {e}", file=sys.stderr)
        return 1
    except OSError as e:
        print(f"l10n catalogue: {e.filename}: {e.strerror}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
