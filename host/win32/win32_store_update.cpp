#include "host/win32/win32_store_update.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "contracts/store_update_contract.h"
#include "runtime/platform_error.h"
#include "runtime/utf.h"

// kernel32 exports it; the mingw headers have no appmodel.h. The layout of the package id is
// the documented one: two 32-bit fields, then the four 16-bit version parts.
extern "C" LONG WINAPI GetCurrentPackageId(UINT32* bufferLength, BYTE* buffer);

namespace vantor::win32 {

namespace store_update = contracts::store_update;

namespace {

struct PackageIdHead {
    UINT32 reserved;
    UINT32 processorArchitecture;
    USHORT revision;
    USHORT build;
    USHORT minor;
    USHORT major;
};

// The package's version, or the error code when the process has no package identity.
std::string packageVersion() {
    UINT32 length = 0;
    LONG result = GetCurrentPackageId(&length, nullptr);
    if (result == ERROR_INSUFFICIENT_BUFFER && length >= sizeof(PackageIdHead)) {
        std::string buffer(length, '\0');
        result = GetCurrentPackageId(&length, reinterpret_cast<BYTE*>(buffer.data()));
        if (result == ERROR_SUCCESS) {
            PackageIdHead head;
            std::memcpy(&head, buffer.data(), sizeof head);
            char version[64];
            std::snprintf(version, sizeof version, "%u.%u.%u.%u", head.major, head.minor, head.build,
                          head.revision);
            return version;
        }
    }
    throw runtime::PlatformError(
        store_update::error::noPackage,
        Win32StoreUpdate::failureText(HRESULT_FROM_WIN32(static_cast<DWORD>(result))));
}

}  // namespace

std::string Win32StoreUpdate::failureText(long code) {
    char head[16];
    std::snprintf(head, sizeof head, "0x%08X ", static_cast<unsigned>(code));
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code), 0, reinterpret_cast<LPWSTR>(&message), 0, nullptr);
    std::u16string text(message, message + length);
    if (message) LocalFree(message);
    while (!text.empty() &&
           (text.back() == u' ' || text.back() == u'\r' || text.back() == u'\n' || text.back() == u'\t'))
        text.pop_back();
    return head + runtime::utf16ToUtf8(text);
}

Win32StoreUpdate::Win32StoreUpdate(runtime::Messenger& messenger)
    : channel_(messenger, std::string(store_update::kChannel)) {
    channel_.setMethodCallHandler([](runtime::MethodCall call) -> runtime::Task<runtime::Value> {
        if (call.method == store_update::method::packageVersion) co_return runtime::Value(packageVersion());
        if (call.method == store_update::method::check || call.method == store_update::method::start) {
            // The store serves only packaged programs: without a package there is nothing to ask.
            try {
                packageVersion();
            } catch (const runtime::PlatformError& error) {
                throw runtime::PlatformError(store_update::error::checkFailed, error.message());
            }
            throw runtime::PlatformError(store_update::error::checkFailed,
                                         "the store services are not part of this build");
        }
        throw runtime::NotImplementedError(std::string(store_update::kChannel), call.method);
    });
}

Win32StoreUpdate::~Win32StoreUpdate() {
    channel_.setMethodCallHandler({});
}

}  // namespace vantor::win32
