#pragma once
// The few UI Automation client interfaces the host calls. The mingw-w64 headers carry only UI
// Automation's numeric ids, so these are declared here: each interface lists its methods in the
// system's order up to the last one we call; the slots before it that we never call are kept
// as placeholders so every call lands on the right entry of the table.

#include <windows.h>
// windows.h first: the headers below need its types.
#include <oaidl.h>
#include <unknwn.h>

namespace vantor::win32::uia {

// {ff48dba4-60ef-4201-aa87-54103eef594e}
inline constexpr CLSID kClsidCUIAutomation{
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
// {30cbe57d-d9d0-452a-ab13-7ac5ac4825ee}
inline constexpr IID kIidIUIAutomation{
    0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};
// {32eba289-3583-42c9-9c59-3b6d9a1e9b6a}
inline constexpr IID kIidTextPattern{
    0x32eba289, 0x3583, 0x42c9, {0x9c, 0x59, 0x3b, 0x6d, 0x9a, 0x1e, 0x9b, 0x6a}};

inline constexpr int kIsPasswordPropertyId = 30019;
inline constexpr int kTextPatternId = 10014;

// Placeholder for a method we never call; it only holds its place in the table.
#define VANTOR_UIA_SLOT(name) virtual HRESULT STDMETHODCALLTYPE name() = 0

struct TextRange : IUnknown {
    VANTOR_UIA_SLOT(clone);
    VANTOR_UIA_SLOT(compare);
    VANTOR_UIA_SLOT(compareEndpoints);
    VANTOR_UIA_SLOT(expandToEnclosingUnit);
    VANTOR_UIA_SLOT(findAttribute);
    VANTOR_UIA_SLOT(findText);
    VANTOR_UIA_SLOT(getAttributeValue);
    VANTOR_UIA_SLOT(getBoundingRectangles);
    VANTOR_UIA_SLOT(getEnclosingElement);
    // maxLength -1 reads the whole range.
    virtual HRESULT STDMETHODCALLTYPE GetText(int maxLength, BSTR* text) = 0;
};

struct TextRangeArray : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Length(int* length) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetElement(int index, TextRange** range) = 0;
};

struct TextPattern : IUnknown {
    VANTOR_UIA_SLOT(rangeFromPoint);
    VANTOR_UIA_SLOT(rangeFromChild);
    virtual HRESULT STDMETHODCALLTYPE GetSelection(TextRangeArray** ranges) = 0;
};

struct Element : IUnknown {
    VANTOR_UIA_SLOT(setFocus);
    VANTOR_UIA_SLOT(getRuntimeId);
    VANTOR_UIA_SLOT(findFirst);
    VANTOR_UIA_SLOT(findAll);
    VANTOR_UIA_SLOT(findFirstBuildCache);
    VANTOR_UIA_SLOT(findAllBuildCache);
    VANTOR_UIA_SLOT(buildUpdatedCache);
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(int propertyId, VARIANT* value) = 0;
    VANTOR_UIA_SLOT(getCurrentPropertyValueEx);
    VANTOR_UIA_SLOT(getCachedPropertyValue);
    VANTOR_UIA_SLOT(getCachedPropertyValueEx);
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPatternAs(int patternId, REFIID iid, void** pattern) = 0;
};

struct Automation : IUnknown {
    VANTOR_UIA_SLOT(compareElements);
    VANTOR_UIA_SLOT(compareRuntimeIds);
    VANTOR_UIA_SLOT(getRootElement);
    VANTOR_UIA_SLOT(elementFromHandle);
    VANTOR_UIA_SLOT(elementFromPoint);
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(Element** element) = 0;
};

#undef VANTOR_UIA_SLOT

}  // namespace vantor::win32::uia
