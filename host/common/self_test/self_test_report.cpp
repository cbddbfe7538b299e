#include "host/common/self_test/self_test_report.h"

#include <system_error>

namespace vantor {

std::filesystem::path SelfTestReport::defaultPath() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return (error ? std::filesystem::path(".") : folder) / "vantor_selftest.log";
}

SelfTestReport::SelfTestReport(const std::filesystem::path& path)
    : file_(path, std::ios::binary | std::ios::app) {}

SelfTestReport::~SelfTestReport() = default;

void SelfTestReport::line(const std::string& text) {
    std::lock_guard lock(mutex_);
    if (!file_.is_open()) return;
    file_ << text << '\n';
    file_.flush();
}

}  // namespace vantor
