#pragma once
// The self-test's report: lines appended to a file in the temporary folder, each flushed at
// once so that a crash or a kill leaves everything up to it readable.

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace vantor {

class SelfTestReport {
public:
    // "vantor_selftest.log" in the user's temporary folder.
    static std::filesystem::path defaultPath();

    explicit SelfTestReport(const std::filesystem::path& path);
    ~SelfTestReport();
    SelfTestReport(const SelfTestReport&) = delete;
    SelfTestReport& operator=(const SelfTestReport&) = delete;

    bool ok() const { return file_.is_open(); }
    // Safe from any thread.
    void line(const std::string& text);

private:
    std::mutex mutex_;
    std::ofstream file_;
};

}  // namespace vantor
