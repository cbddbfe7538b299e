// Windows ships ICU as icu.dll (its C API, version 1903 on; icuuc.dll before): its dictionary
// word breaks cut Thai as on Linux. Loaded at run time, so a system without it (or Wine) cuts
// nothing and a Thai run is judged whole.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "vantor/core/plausibility/word_segmenter.h"

namespace vantor {

namespace {

// The few ICU C entry points used, as icu.dll exports them (no version suffix).
struct IcuBreaks {
    using Open = void*(__cdecl*)(int type, const char* locale, const char16_t* text, std::int32_t length,
                                 int* status);
    using SetText = void(__cdecl*)(void* iterator, const char16_t* text, std::int32_t length, int* status);
    using Step = std::int32_t(__cdecl*)(void* iterator);
    using Close = void(__cdecl*)(void* iterator);

    Open open = nullptr;
    SetText setText = nullptr;
    Step first = nullptr;
    Step next = nullptr;
    Close close = nullptr;

    static constexpr int kWord = 1;            // UBRK_WORD
    static constexpr std::int32_t kDone = -1;  // UBRK_DONE

    bool ok() const { return open && setText && first && next && close; }

    static const IcuBreaks& get() {
        static const IcuBreaks breaks = [] {
            IcuBreaks b;
            HMODULE icu = LoadLibraryExW(L"icu.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
            if (!icu) icu = LoadLibraryExW(L"icuuc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
            if (!icu) return b;
            auto find = [icu](const char* name) {
                return reinterpret_cast<void*>(GetProcAddress(icu, name));
            };
            b.open = reinterpret_cast<Open>(find("ubrk_open"));
            b.setText = reinterpret_cast<SetText>(find("ubrk_setText"));
            b.first = reinterpret_cast<Step>(find("ubrk_first"));
            b.next = reinterpret_cast<Step>(find("ubrk_next"));
            b.close = reinterpret_cast<Close>(find("ubrk_close"));
            return b;
        }();
        return breaks;
    }
};

// One iterator per thread and language: opening one loads its dictionary, and an iterator is
// not safe to share.
void* iteratorFor(std::string_view language) {
    struct Cached {
        std::string language;
        void* iterator = nullptr;
        ~Cached() {
            if (iterator) IcuBreaks::get().close(iterator);
        }
    };
    thread_local std::vector<Cached> cache;
    for (Cached& c : cache)
        if (c.language == language) return c.iterator;
    const IcuBreaks& icu = IcuBreaks::get();
    void* iterator = nullptr;
    if (icu.ok()) {
        int status = 0;
        const std::string code(language);
        iterator = icu.open(IcuBreaks::kWord, code.c_str(), u"", 0, &status);
        if (status > 0 && iterator) {
            icu.close(iterator);
            iterator = nullptr;
        }
    }
    cache.push_back(Cached{std::string(language), iterator});
    return iterator;
}

}  // namespace

bool WordSegmenter::cuts(std::string_view language) {
    return language == "th" && iteratorFor(language) != nullptr;
}

std::vector<std::u16string_view> WordSegmenter::split(std::u16string_view text, std::string_view language) {
    std::vector<std::u16string_view> pieces;
    if (text.empty() || language != "th") return pieces;
    void* iterator = iteratorFor(language);
    if (!iterator) return pieces;
    const IcuBreaks& icu = IcuBreaks::get();
    int status = 0;
    icu.setText(iterator, text.data(), static_cast<std::int32_t>(text.size()), &status);
    if (status <= 0) {
        std::int32_t start = icu.first(iterator);
        for (std::int32_t end = icu.next(iterator); end != IcuBreaks::kDone; end = icu.next(iterator)) {
            pieces.push_back(
                text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
            start = end;
        }
    }
    // The iterator keeps no pointer into the text once it is given an empty one.
    status = 0;
    icu.setText(iterator, u"", 0, &status);
    return pieces;
}

}  // namespace vantor
