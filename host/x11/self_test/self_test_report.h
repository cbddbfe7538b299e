#pragma once
// The self-test's report: lines appended to a file in the temporary folder, each flushed at
// once so that a crash or a kill leaves everything up to it readable.

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

namespace vantor::x11 {

class SelfTestReport {
public:
    // "vantor_selftest.log" in $TMPDIR, else /tmp.
    static std::filesystem::path defaultPath();

    explicit SelfTestReport(const std::filesystem::path& path);
    ~SelfTestReport();
    SelfTestReport(const SelfTestReport&) = delete;
    SelfTestReport& operator=(const SelfTestReport&) = delete;

    bool ok() const { return file_ != nullptr; }
    // Safe from any thread.
    void line(const std::string& text);

private:
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
};

}  // namespace vantor::x11
