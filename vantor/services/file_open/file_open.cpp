/*
 * Keeps the latest dictionary path to open in one observable, fed from two sides: the start-up
 * arguments and the host's openFile calls. init installs the call handler first, then picks an
 * argument, and only then announces that it is ready, so paths the host sends in reply find a
 * handler in place.
 */
#include "vantor/services/file_open/file_open.h"

#include <algorithm>

#include "contracts/file_open_contract.h"
#include "runtime/platform_error.h"

namespace vantor {

namespace file_open = contracts::file_open;

FileOpen::FileOpen(runtime::Messenger& messenger) : channel_(messenger, std::string(file_open::kChannel)) {}

FileOpen::~FileOpen() {
    // The handler captures this, so it is taken off the channel before the members go away.
    channel_.setMethodCallHandler({});
}

bool FileOpen::isDictionaryFile(const std::string& path) {
    static constexpr std::string_view kExtension = ".vtd";
    if (path.size() < kExtension.size()) return false;
    // Compares only the tail, lowering A to Z in the path: "/x/Two.Vtd" matches, ".vtd.bak" does
    // not. The length check above keeps the start of the tail inside the string.
    return std::equal(
        kExtension.begin(), kExtension.end(), path.end() - kExtension.size(),
        [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b); });
}

runtime::Task<void> FileOpen::init(std::vector<std::string> args) {
    channel_.setMethodCallHandler([this](runtime::MethodCall call) -> runtime::Task<runtime::Value> {
        if (call.method != file_open::method::openFile)
            throw runtime::NotImplementedError(std::string(file_open::kChannel), call.method);
        if (const std::string* path = call.arguments.asString(); path && !path->empty()) pending_.set(*path);
        co_return runtime::Value();
    });
    const auto last = std::find_if(args.rbegin(), args.rend(), isDictionaryFile);
    if (last != args.rend()) pending_.set(*last);
    try {
        co_await channel_.invoke(file_open::method::fileOpenReady);
    } catch (const runtime::NotImplementedError&) {
    } catch (const runtime::PlatformError&) {
    }
}

}  // namespace vantor
