#include "vantor/services/dictionary_transfer/dictionary_transfer.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "runtime/text_case.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

std::string padded(long value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

// The white space that trimming removes and that makes a word more than one word.
bool isSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

std::u16string trimmed(const std::string& utf8) {
    const std::u16string text = runtime::utf8ToUtf16Lossy(utf8);
    std::size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool hasSpace(const std::u16string& text) {
    for (const char16_t c : text)
        if (isSpace(c)) return true;
    return false;
}

std::optional<WordList> words(const nlohmann::json& root, const char* key) {
    const auto found = root.find(key);
    if (found == root.end() || found->is_null()) return WordList{};
    if (!found->is_array()) return std::nullopt;
    WordList list;
    for (const auto& element : *found) {
        if (!element.is_string()) continue;
        const std::u16string word = trimmed(element.get<std::string>());
        if (word.empty() || hasSpace(word)) continue;
        list.push_back(runtime::toLower(word));
    }
    return list;
}

nlohmann::ordered_json wordArray(const WordList& list) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& word : list) array.push_back(runtime::utf16ToUtf8(word));
    return array;
}

}  // namespace

std::string DictionaryTransfer::exportJson(const AppSettings& settings, const LogTime& nowUtc) {
    nlohmann::ordered_json root;
    root["format"] = std::string(kFormat);
    root["version"] = 1;
    std::string stamp = padded(nowUtc.year, 4) + "-" + padded(nowUtc.month, 2) + "-" + padded(nowUtc.day, 2) +
                        "T" + padded(nowUtc.hour, 2) + ":" + padded(nowUtc.minute, 2) + ":" +
                        padded(nowUtc.second, 2) + "." + padded(nowUtc.microsecond / 1000, 3);
    if (nowUtc.microsecond % 1000 != 0) stamp += padded(nowUtc.microsecond % 1000, 3);
    root["exportedAt"] = stamp + "Z";
    if (!settings.undoneWords().value().empty())
        root["undoneWords"] = wordArray(settings.undoneWords().value());
    if (!settings.allowedWords().value().empty())
        root["allowedWords"] = wordArray(settings.allowedWords().value());
    if (!settings.replacements().value().empty()) {
        auto pairs = nlohmann::ordered_json::array();
        for (const Replacement& pair : settings.replacements().value()) {
            nlohmann::ordered_json item;
            item["from"] = runtime::utf16ToUtf8(pair.abbreviation);
            item["to"] = runtime::utf16ToUtf8(pair.expansion);
            pairs.push_back(std::move(item));
        }
        root["replacements"] = std::move(pairs);
    }
    return root.dump(2);
}

std::string DictionaryTransfer::defaultFileName(const LogTime& nowLocal) {
    return "Vantor-dictionaries-" + padded(nowLocal.year, 4) + "-" + padded(nowLocal.month, 2) + "-" +
           padded(nowLocal.day, 2) + std::string(kExtension);
}

std::string DictionaryTransfer::withExtension(const std::string& path) {
    std::string tail = path.size() >= kExtension.size() ? path.substr(path.size() - kExtension.size()) : "";
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == kExtension ? path : path + std::string(kExtension);
}

std::variant<DictionarySnapshot, DictionaryFormatError> DictionaryTransfer::parse(std::string_view text) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return DictionaryFormatError{"not a JSON file"};
    if (!root.is_object()) return DictionaryFormatError{"not a JSON object"};
    const auto format = root.find("format");
    if (format == root.end() || !format->is_string() || format->get<std::string>() != kFormat)
        return DictionaryFormatError{"not an Vantor dictionaries file"};
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer() || version->get<std::int64_t>() > 1)
        return DictionaryFormatError{"unsupported version: " +
                                     (version == root.end() ? "null" : version->dump())};
    DictionarySnapshot snapshot;
    const auto undone = words(root, "undoneWords");
    const auto allowed = words(root, "allowedWords");
    if (!undone || !allowed) return DictionaryFormatError{"word section is not a list"};
    snapshot.undoneWords = *undone;
    snapshot.allowedWords = *allowed;
    const auto pairs = root.find("replacements");
    if (pairs != root.end() && !pairs->is_null()) {
        if (!pairs->is_array()) return DictionaryFormatError{"replacements section is not a list"};
        for (const auto& element : *pairs) {
            if (!element.is_object()) continue;
            const auto from = element.find("from");
            const auto to = element.find("to");
            if (from == element.end() || to == element.end() || !from->is_string() || !to->is_string())
                continue;
            const std::u16string abbreviation = runtime::toLower(trimmed(from->get<std::string>()));
            const std::u16string expansion = trimmed(to->get<std::string>());
            if (abbreviation.empty() || hasSpace(abbreviation) || expansion.empty()) continue;
            snapshot.replacements.push_back({abbreviation, expansion});
        }
    }
    return snapshot;
}

void DictionaryTransfer::import(AppSettings& settings, const DictionarySnapshot& snapshot) {
    settings.importUndoneWords(snapshot.undoneWords);
    settings.importAllowedWords(snapshot.allowedWords);
    settings.importReplacements(snapshot.replacements);
}

}  // namespace vantor
