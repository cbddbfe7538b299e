// Layout names as the list shows them: read from a registry fixture laid out like the system's
// "Keyboard Layouts" key, then made distinct. Wine has no layout list of its own to read, so the
// handles are given.
#include "host/win32/win32_layouts.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "host/win32/layout_names.h"

namespace vantor::win32 {
namespace {

TEST(DistinctLayoutNames, EqualNamesGainTheirLanguagesPairByPair) {
    struct Case {
        const char* what;
        std::vector<NamedLayout> layouts;
        std::vector<std::u16string> names;
    };
    const Case cases[] = {
        {"different names stay", {{u"US", u"English"}, {u"Russian", u"Russian"}}, {u"US", u"Russian"}},
        {"two equal names each take their own language",
         {{u"US", u"English"}, {u"US", u"Kazakh"}},
         {u"US (English)", u"US (Kazakh)"}},
        {"a third equal name keeps the bare name",
         {{u"US", u"English"}, {u"US", u"Kazakh"}, {u"US", u"Greek"}},
         {u"US (English)", u"US (Kazakh)", u"US"}},
        {"the same language gives the same suffix to both",
         {{u"US", u"English"}, {u"US", u"English"}},
         {u"US (English)", u"US (English)"}},
        {"nothing installed", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(distinctLayoutNames(c.layouts), c.names) << c.what;
}

class LayoutRegistryTest : public ::testing::Test {
protected:
    LayoutRegistryTest()
        : path_(L"Software\\VantorTest" + std::to_wstring(GetCurrentProcessId()) + L"\\Layouts") {
        layout(L"00000409", {{L"Layout Text", L"US"}});
        layout(L"00000419", {{L"Layout Text", L"Russian"}});
        // A display name that cannot be resolved falls back to the text.
        layout(L"0000043F", {{L"Layout Display Name", L"@%SystemRoot%\\nothing-here.dll,-5000"},
                             {L"Layout Text", L"Kazakh"}});
        // A variant found by its "Layout Id".
        layout(L"00010409", {{L"Layout Id", L"0002"}, {L"Layout Text", L"United States-Dvorak"}});
        layout(L"00000437", {});
    }
    ~LayoutRegistryTest() override {
        RegDeleteTreeW(HKEY_CURRENT_USER,
                       (L"Software\\VantorTest" + std::to_wstring(GetCurrentProcessId())).c_str());
    }
    void layout(const std::wstring& key, std::vector<std::pair<std::wstring, std::wstring>> values) {
        const std::wstring full = path_ + L"\\" + key;
        HKEY created = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, full.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                                  &created, nullptr),
                  ERROR_SUCCESS);
        for (const auto& [name, value] : values)
            RegSetValueExW(created, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(created);
    }
    Win32Layouts::Registry registry() const { return {HKEY_CURRENT_USER, path_}; }

    std::wstring path_;
};

TEST_F(LayoutRegistryTest, NamesComeFromTheRegistryAndEqualOnesAreMadeDistinct) {
    const std::vector<std::uint64_t> handles{
        0x04090409,  // English on the US keys
        0x04190419,  // Russian
        0x0409043F,  // Kazakh on the US keys: a second "US"
        0xF0020409,  // the Dvorak variant, found by its layout id
        0x043F043F,  // a display name that cannot be resolved: the text
        0x04370437,  // a key without any name: the language
        0x04480448,  // no key at all: the language
    };
    const auto list = Win32Layouts::describe(handles, registry());
    ASSERT_EQ(list.size(), handles.size());
    EXPECT_EQ(list[0].id, "04090409");
    EXPECT_EQ(list[3].id, "F0020409");
    EXPECT_EQ(list[2].langId, 0x043F);
    const std::vector<std::u16string> names{
        u"US (" + Win32Layouts::languageName(0x0409) + u")",
        u"Russian",
        u"US (" + Win32Layouts::languageName(0x043F) + u")",
        u"United States-Dvorak",
        u"Kazakh",
        Win32Layouts::languageName(0x0437),
        Win32Layouts::languageName(0x0448),
    };
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(list[i].name, names[i]) << "entry " << i;
}

TEST_F(LayoutRegistryTest, AMissingKeyNamesEveryLayoutByItsLanguage) {
    const auto list = Win32Layouts::describe({0x04190419}, {HKEY_CURRENT_USER, L"Software\\VantorTest-none"});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, Win32Layouts::languageName(0x0419));
    EXPECT_FALSE(list[0].name.empty());
}

TEST(LanguageName, AnUnknownLanguageIsItsNumber) {
    EXPECT_EQ(Win32Layouts::languageName(0x0FFF), u"0FFF");
}

}  // namespace
}  // namespace vantor::win32

namespace vantor::win32 {
namespace {

// Wine's layout is the US one, read key by key through the system's translation: its rows as
// the built-in table has them, and no dead key (Wine's translation has none to offer).
TEST(LayoutTables, TheUsLayoutReadsAsItsRowsWithoutDeadKeys) {
    Win32Layouts layouts;
    const std::vector<LayoutCharTable> tables = layouts.layoutTables();
    ASSERT_FALSE(tables.empty());
    const LayoutCharTable& us = tables.front();
    EXPECT_EQ(us.langId, 0x0409);
    EXPECT_EQ(us.chars, u"`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./");
    EXPECT_EQ(us.shiftChars, u"~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?");
    EXPECT_TRUE(us.deadKeys.empty());
}

}  // namespace
}  // namespace vantor::win32
