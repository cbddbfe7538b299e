#include "host/common/file_open_handler.h"

#include "contracts/file_open_contract.h"
#include "runtime/platform_error.h"
#include "runtime/spawn.h"

namespace vantor {

namespace file_open = contracts::file_open;

namespace {

// "openFile" is not awaited by the host: a missing or failing app side changes nothing here.
runtime::Task<void> sendPath(runtime::MethodChannel channel, std::string path) {
    try {
        co_await channel.invoke(file_open::method::openFile, runtime::Value(std::move(path)));
    } catch (const runtime::PlatformError&) {
    } catch (const runtime::NotImplementedError&) {
    }
}

}  // namespace

FileOpenHandler::FileOpenHandler(runtime::Messenger& messenger)
    : channel_(messenger, std::string(file_open::kChannel)) {
    channel_.setMethodCallHandler([this](runtime::MethodCall call) -> runtime::Task<runtime::Value> {
        if (call.method != file_open::method::fileOpenReady)
            throw runtime::NotImplementedError(std::string(file_open::kChannel), call.method);
        if (!ready_) {
            ready_ = true;
            std::vector<std::string> queued;
            queued.swap(queued_);
            for (auto& path : queued) send(std::move(path));
        }
        co_return runtime::Value();
    });
}

FileOpenHandler::~FileOpenHandler() {
    channel_.setMethodCallHandler({});
}

void FileOpenHandler::deliver(std::string path) {
    if (path.empty()) return;
    if (!ready_) {
        queued_.push_back(std::move(path));
        return;
    }
    send(std::move(path));
}

void FileOpenHandler::send(std::string path) {
    runtime::spawn(channel_.messenger().loop(), sendPath(channel_, std::move(path)));
}

}  // namespace vantor
