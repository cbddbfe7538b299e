#pragma once
// The word data file of all thirteen languages, mapped read-only and used in place. It is
// generated at build time and installed beside the program (it keeps the word lists' own
// licence, apart from the program's).

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "vantor/core/plausibility/language_tables.h"
#include "vantor/core/plausibility/mapped_file.h"

namespace vantor {

// The data file is missing or damaged; the message names the file and the fault.
class WordDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WordData {
public:
    static constexpr std::string_view kFileName = "vantor-words.dat";
    static constexpr std::size_t kLanguageCount = 13;

    // The process-wide data, from the file beside the program, mapped on first use
    // (thread-safe). Throws WordDataError when that file is missing or damaged.
    static const WordData& installed();
    // Maps and checks the file at `path`. Throws WordDataError.
    static std::unique_ptr<const WordData> open(const std::filesystem::path& path);

    WordData(const WordData&) = delete;
    WordData& operator=(const WordData&) = delete;

    // The tables of a language by its index in table order; null past the end.
    const LanguageTables* language(std::size_t index) const {
        return index < languages_.size() ? &*languages_[index] : nullptr;
    }
    std::size_t fileSize() const { return file_.bytes().size(); }

private:
    explicit WordData(MappedFile file) : file_(std::move(file)) {}

    MappedFile file_;
    std::array<std::optional<LanguageTables>, kLanguageCount> forms_;
    std::array<std::optional<LanguageTables>, kLanguageCount> ranks_;
    std::array<std::optional<LanguageTables>, kLanguageCount> languages_;
};

}  // namespace vantor
