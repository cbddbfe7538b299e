// Windows: the system spell checker is the Windows Spell Checking API. The host initialises COM
// (single-threaded apartment) on the thread that runs the plug-in before registering it.
#include <objbase.h>
#include <spellcheck.h>
#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tessel/spell_checker.h"

namespace vantor {
namespace {

// Releases one COM interface pointer when it goes out of scope.
template <class T>
class ComRef {
public:
    ComRef() = default;
    // Takes over a reference the caller already holds; there is no AddRef.
    explicit ComRef(T* p) : p_(p) {}
    ComRef(ComRef&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    ComRef& operator=(ComRef&& other) noexcept {
        // Without this test a self-move would release the pointer and leave the object empty.
        if (this != &other) {
            reset();
            p_ = std::exchange(other.p_, nullptr);
        }
        return *this;
    }
    // A copy would release the same reference twice.
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() { reset(); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    // For out-parameters: the old pointer is released first, since the callee overwrites the slot,
    // and the reference it writes there is then owned here.
    T** put() {
        reset();
        return &p_;
    }
    explicit operator bool() const { return p_ != nullptr; }

private:
    void reset() {
        // The member is cleared before Release runs, so a nested or repeated reset finds null.
        if (p_) std::exchange(p_, nullptr)->Release();
    }
    T* p_ = nullptr;
};

// A string the API allocated, freed with CoTaskMemFree.
struct CoTaskString {
    LPWSTR text = nullptr;
    // CoTaskMemFree accepts null, so a string that was never filled in needs no test.
    ~CoTaskString() { CoTaskMemFree(text); }
};

// wchar_t is 16 bits wide on Windows, so units map one to one and the offsets the API reports also
// index the original text.
std::wstring wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}
// Null gives an empty string.
std::u16string utf16(const wchar_t* text) {
    std::u16string out;
    for (; text && *text; ++text) out.push_back(static_cast<char16_t>(*text));
    return out;
}

// Turns a failed HRESULT into the exception that SpellCheckEngine catches per checker. Success
// codes other than S_OK, such as S_FALSE, pass.
void check(HRESULT hr) {
    if (FAILED(hr)) throw std::runtime_error("spell checker call failed");
}

CorrectiveAction actionOf(CORRECTIVE_ACTION action) {
    switch (action) {
        case CORRECTIVE_ACTION_GET_SUGGESTIONS:
            return CorrectiveAction::getSuggestions;
        case CORRECTIVE_ACTION_REPLACE:
            return CorrectiveAction::replace;
        case CORRECTIVE_ACTION_DELETE:
            return CorrectiveAction::deleteText;
        default:
            return CorrectiveAction::none;
    }
}

class WindowsSpellChecker final : public SpellChecker {
public:
    explicit WindowsSpellChecker(ComRef<ISpellChecker> checker) : checker_(std::move(checker)) {}

    std::vector<SpellingError> check(std::u16string_view text) override {
        // The API needs a terminated string, which a string_view does not promise, so a named copy
        // is kept for the call.
        const std::wstring w = wide(text);
        ComRef<IEnumSpellingError> errors;
        // Qualified because inside this class a plain check would name the member function.
        vantor::check(checker_->Check(w.c_str(), errors.put()));
        std::vector<SpellingError> out;
        for (;;) {
            ComRef<ISpellingError> error;
            HRESULT hr = errors->Next(error.put());
            // S_FALSE marks the end of the enumeration. A failure here also ends the loop, but
            // keeps the errors gathered so far, whereas a failing getter below throws and loses
            // them.
            if (hr != S_OK || !error) break;
            ULONG start = 0, length = 0;
            CORRECTIVE_ACTION action = CORRECTIVE_ACTION_NONE;
            vantor::check(error->get_StartIndex(&start));
            vantor::check(error->get_Length(&length));
            vantor::check(error->get_CorrectiveAction(&action));
            SpellingError found{start, length, actionOf(action), {}};
            if (action == CORRECTIVE_ACTION_REPLACE) {
                CoTaskString replacement;
                // A failure is tolerated: the error is still reported, with an empty replacement
                // that the engine's addSuggestion discards.
                if (SUCCEEDED(error->get_Replacement(&replacement.text)))
                    found.replacement = utf16(replacement.text);
            }
            out.push_back(std::move(found));
        }
        return out;
    }

    std::vector<std::u16string> suggest(std::u16string_view word) override {
        const std::wstring w = wide(word);
        ComRef<IEnumString> suggestions;
        vantor::check(checker_->Suggest(w.c_str(), suggestions.put()));
        std::vector<std::u16string> out;
        for (;;) {
            // Declared inside the loop so that each string is freed before the next one is
            // fetched.
            CoTaskString suggestion;
            ULONG fetched = 0;
            if (suggestions->Next(1, &suggestion.text, &fetched) != S_OK || fetched == 0) break;
            out.push_back(utf16(suggestion.text));
        }
        return out;
    }

private:
    ComRef<ISpellChecker> checker_;
};

class WindowsSpellCheckerFactory final : public SpellCheckerFactory {
public:
    explicit WindowsSpellCheckerFactory(ComRef<ISpellCheckerFactory> factory)
        : factory_(std::move(factory)) {}

    bool isSupported(std::u16string_view tag) override {
        BOOL supported = FALSE;
        const std::wstring w = wide(tag);
        // A failed query counts as unsupported instead of throwing.
        return SUCCEEDED(factory_->IsSupported(w.c_str(), &supported)) && supported;
    }

    std::shared_ptr<SpellChecker> createSpellChecker(std::u16string_view tag) override {
        ComRef<ISpellChecker> checker;
        const std::wstring w = wide(tag);
        // Null tells the engine that this tag has no checker, and the engine remembers that.
        if (FAILED(factory_->CreateSpellChecker(w.c_str(), checker.put())) || !checker) return nullptr;
        return std::make_shared<WindowsSpellChecker>(std::move(checker));
    }

private:
    ComRef<ISpellCheckerFactory> factory_;
};

}  // namespace

std::unique_ptr<SpellCheckerFactory> createSystemSpellCheckerFactory() {
    // Any failure leads to a null factory, for which the engine answers with empty lists.
    // IID_PPV_ARGS takes the interface id from the pointer type, so the type given to ComRef
    // decides which interface is requested.
    ComRef<ISpellCheckerFactory> factory;
    // CLSID of the spell-checker factory class, spelled out so no import library is needed.
    static constexpr CLSID kSpellCheckerFactory = {
        0x7AB36653, 0x1796, 0x484B, {0xBD, 0xFA, 0xE7, 0x4F, 0x1D, 0xB7, 0xC1, 0xDC}};
    if (FAILED(CoCreateInstance(kSpellCheckerFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(factory.put()))) ||
        !factory)
        return nullptr;
    return std::make_unique<WindowsSpellCheckerFactory>(std::move(factory));
}

}  // namespace vantor
