#pragma once
// Dictionary files the program was asked to open: from its own command line, or handed over
// by the host (a second start). The shell takes `pending` and imports it.

#include <optional>
#include <string>
#include <vector>

#include "runtime/messenger.h"
#include "runtime/method_channel.h"
#include "runtime/observable.h"
#include "runtime/task.h"

namespace vantor {

class FileOpen {
public:
    explicit FileOpen(runtime::Messenger& messenger);
    ~FileOpen();
    FileOpen(const FileOpen&) = delete;
    FileOpen& operator=(const FileOpen&) = delete;

    // The path waiting to be imported (UTF-8); the shell resets it when it takes it.
    runtime::Observable<std::optional<std::string>>& pending() { return pending_; }

    // Serves "openFile", takes the last ".vtd" argument of `args` (any case), then tells the
    // host that files can come. A host without the channel is fine.
    runtime::Task<void> init(std::vector<std::string> args);

    static bool isDictionaryFile(const std::string& path);

private:
    runtime::MethodChannel channel_;
    runtime::Observable<std::optional<std::string>> pending_;
};

}  // namespace vantor
