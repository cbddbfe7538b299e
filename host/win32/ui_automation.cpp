#include "host/win32/ui_automation.h"

#include "host/win32/ui_automation_interfaces.h"
// windows.h came first, through the interfaces above.
#include <oleauto.h>

#include <utility>

namespace vantor::win32 {

namespace {

// Holds one reference and gives it back when it goes.
template <class T>
class Ref {
public:
    Ref() = default;
    ~Ref() {
        if (p_) p_->Release();
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    T** out() { return &p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

uia::Automation* systemAutomation() {
    void* made = nullptr;
    if (FAILED(CoCreateInstance(uia::kClsidCUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                uia::kIidIUIAutomation, &made)))
        return nullptr;
    return static_cast<uia::Automation*>(made);
}

}  // namespace

UiAutomation::UiAutomation() : factory_([] { return static_cast<void*>(systemAutomation()); }) {}

UiAutomation::UiAutomation(Factory factory) : factory_(std::move(factory)) {}

UiAutomation::~UiAutomation() {
    if (client_) static_cast<uia::Automation*>(client_)->Release();
}

void* UiAutomation::client() {
    if (!tried_) {
        tried_ = true;
        client_ = factory_ ? factory_() : nullptr;
    }
    return client_;
}

bool UiAutomation::available() {
    return client() != nullptr;
}

bool UiAutomation::focusedIsPassword() {
    auto* automation = static_cast<uia::Automation*>(client());
    if (!automation) return false;
    Ref<uia::Element> focused;
    if (FAILED(automation->GetFocusedElement(focused.out())) || !focused) return false;
    VARIANT value;
    VariantInit(&value);
    if (FAILED(focused->GetCurrentPropertyValue(uia::kIsPasswordPropertyId, &value))) return false;
    const bool password = value.vt == VT_BOOL && value.boolVal != VARIANT_FALSE;
    VariantClear(&value);
    return password;
}

std::u16string UiAutomation::focusedSelection() {
    auto* automation = static_cast<uia::Automation*>(client());
    if (!automation) return {};
    Ref<uia::Element> focused;
    if (FAILED(automation->GetFocusedElement(focused.out())) || !focused) return {};
    Ref<uia::TextPattern> text;
    if (FAILED(focused->GetCurrentPatternAs(uia::kTextPatternId, uia::kIidTextPattern,
                                            reinterpret_cast<void**>(text.out()))) ||
        !text)
        return {};
    Ref<uia::TextRangeArray> ranges;
    if (FAILED(text->GetSelection(ranges.out())) || !ranges) return {};
    int count = 0;
    if (FAILED(ranges->get_Length(&count))) return {};
    std::u16string selected;
    for (int i = 0; i < count; ++i) {
        Ref<uia::TextRange> range;
        if (FAILED(ranges->GetElement(i, range.out())) || !range) return {};
        BSTR piece = nullptr;
        if (FAILED(range->GetText(-1, &piece))) return {};
        if (piece) {
            selected.append(reinterpret_cast<const char16_t*>(piece), SysStringLen(piece));
            SysFreeString(piece);
        }
    }
    return selected;
}

}  // namespace vantor::win32
