#include "host/x11/self_test/self_test_report.h"

#include <cstdlib>

namespace vantor::x11 {

std::filesystem::path SelfTestReport::defaultPath() {
    const char* tmp = std::getenv("TMPDIR");
    return std::filesystem::path(tmp && *tmp ? tmp : "/tmp") / "vantor_selftest.log";
}

SelfTestReport::SelfTestReport(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "ab")) {}

SelfTestReport::~SelfTestReport() {
    if (file_) std::fclose(file_);
}

void SelfTestReport::line(const std::string& text) {
    std::lock_guard lock(mutex_);
    if (!file_) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace vantor::x11
