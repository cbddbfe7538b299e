#pragma once
// The host's end of "vantor/file_open": dictionary files handed to the program by a second
// start are queued until app says it can take them, then delivered in arrival order.

#include <string>
#include <vector>

#include "runtime/messenger.h"
#include "runtime/method_channel.h"

namespace vantor {

class FileOpenHandler {
public:
    explicit FileOpenHandler(runtime::Messenger& messenger);
    // Stops serving the channel; queued paths are dropped.
    ~FileOpenHandler();
    FileOpenHandler(const FileOpenHandler&) = delete;
    FileOpenHandler& operator=(const FileOpenHandler&) = delete;

    // A path from a second start (UTF-8). Empty paths are dropped.
    void deliver(std::string path);
    bool ready() const { return ready_; }

private:
    void send(std::string path);

    runtime::MethodChannel channel_;
    bool ready_ = false;
    std::vector<std::string> queued_;
};

}  // namespace vantor
