#include "vantor/core/plausibility/word_data.h"

#include <bit>
#include <cstring>
#include <string>

#include "vantor/core/plausibility/word_data_format.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace vantor {
namespace {

namespace format = word_data_format;

static_assert(std::endian::native == std::endian::little, "the word data file is little-endian");

// The checked view of one array of the file.
template <typename T>
std::span<const T> sectionOf(std::span<const std::byte> bytes, const format::Section& section,
                             const char* what) {
    const std::uint64_t size = bytes.size();
    if (section.offset % alignof(std::uint64_t) != 0 || section.offset > size ||
        section.count > (size - section.offset) / sizeof(T))
        throw WordDataError(std::string("its ") + what + " array lies outside the file");
    return {reinterpret_cast<const T*>(bytes.data() + section.offset),
            static_cast<std::size_t>(section.count)};
}

bool isPowerOfTwo(std::size_t n) {
    return n != 0 && (n & (n - 1)) == 0;
}

std::string describe(const std::filesystem::path& path, const std::string& fault) {
    return "word data file " + path.string() + ": " + fault;
}

}  // namespace

std::unique_ptr<const WordData> WordData::open(const std::filesystem::path& path) {
    MappedFile file = MappedFile::open(path);
    if (!file.isOpen()) throw WordDataError(describe(path, file.error()));
    std::unique_ptr<WordData> data(new WordData(std::move(file)));
    const std::span<const std::byte> bytes = data->file_.bytes();
    try {
        format::Header header{};
        if (bytes.size() < sizeof header) throw WordDataError("too short");
        std::memcpy(&header, bytes.data(), sizeof header);
        if (std::memcmp(header.magic, format::kMagic, sizeof header.magic) != 0)
            throw WordDataError("not a word data file");
        if (header.version != format::kVersion)
            throw WordDataError("made for another version of the program");
        const auto& codes = WordPlausibility::allLanguages();
        if (header.languageCount != codes.size() ||
            bytes.size() < sizeof header + 3 * codes.size() * sizeof(format::Entry))
            throw WordDataError("does not hold the thirteen languages");
        // The further forms and the ranks come after the languages; they are read first, so each
        // language's tables can point at them.
        enum class Pass { forms, ranks, languages };
        for (const Pass pass : {Pass::forms, Pass::ranks, Pass::languages}) {
            for (std::size_t i = 0; i < codes.size(); ++i) {
                const std::size_t block = pass == Pass::languages ? 0 : pass == Pass::forms ? 1 : 2;
                const std::size_t at = block * codes.size() + i;
                format::Entry entry{};
                std::memcpy(&entry, bytes.data() + sizeof header + at * sizeof entry, sizeof entry);
                const std::string code = std::string(codes[i]) + (pass == Pass::forms   ? "+"
                                                                  : pass == Pass::ranks ? "#"
                                                                                        : "");
                if (std::string_view(entry.code, strnlen(entry.code, sizeof entry.code)) != code)
                    throw WordDataError("its languages are out of order");
                LanguageTables::Arrays arrays;
                arrays.text = sectionOf<char16_t>(bytes, entry.text, "text");
                arrays.starts = sectionOf<std::uint32_t>(bytes, entry.starts, "word start");
                arrays.slots = sectionOf<std::uint32_t>(bytes, entry.slots, "word index");
                arrays.trigrams = sectionOf<std::uint64_t>(bytes, entry.trigrams, "trigram");
                const auto alphabet = sectionOf<char16_t>(bytes, entry.alphabet, "alphabet");
                arrays.alphabet = std::u16string_view(alphabet.data(), alphabet.size());
                arrays.trigramCount = static_cast<std::size_t>(entry.trigramCount);
                if (entry.wordCount > format::kWordMask - 1 || arrays.starts.size() != entry.wordCount + 1 ||
                    !isPowerOfTwo(arrays.slots.size()) || arrays.slots.size() <= entry.wordCount ||
                    !isPowerOfTwo(arrays.trigrams.size()) || arrays.trigrams.size() <= entry.trigramCount)
                    throw WordDataError("its tables of " + code + " do not fit together");
                if (pass == Pass::forms) {
                    data->forms_[i].emplace(i, codes[i], arrays);
                } else if (pass == Pass::ranks) {
                    data->ranks_[i].emplace(i, codes[i], arrays);
                } else {
                    arrays.forms = &*data->forms_[i];
                    arrays.ranks = &*data->ranks_[i];
                    data->languages_[i].emplace(i, codes[i], arrays);
                }
            }
        }
    } catch (const WordDataError& error) {
        throw WordDataError(describe(path, error.what()));
    }
    return data;
}

const WordData& WordData::installed() {
    static const std::unique_ptr<const WordData> data = [] {
        const std::filesystem::path folder = MappedFile::programFolder();
        if (folder.empty()) throw WordDataError("word data: the program's folder is unknown");
        try {
            return open(folder / kFileName);
        } catch (const WordDataError& error) {
            throw WordDataError(std::string(error.what()) + " (the program needs it in its own folder)");
        }
    }();
    return *data;
}

}  // namespace vantor
