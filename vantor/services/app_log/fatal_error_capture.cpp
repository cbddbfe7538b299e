#include "vantor/services/app_log/fatal_error_capture.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define VANTOR_HAS_CXXABI 1
#endif

namespace vantor {
namespace {

constexpr std::size_t kMaxDescription = 1000;

std::atomic<FatalErrorCapture::Recorder> g_recorder{nullptr};
std::atomic<bool> g_recorded{false};
std::terminate_handler g_previous = nullptr;
std::once_flag g_installed;

std::string typeName(const std::type_info& type) {
#ifdef VANTOR_HAS_CXXABI
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled) return demangled.get();
#endif
    return type.name();
}

[[noreturn]] void onTerminate() {
    // A second terminate (from the recorder itself or another thread) goes straight on.
    if (!g_recorded.exchange(true)) {
        if (auto recorder = g_recorder.load()) {
            try {
                recorder(FatalErrorCapture::describeCurrentException());
            } catch (...) {
            }
        }
    }
    if (g_previous) g_previous();
    std::abort();
}

}  // namespace

void FatalErrorCapture::install(Recorder recorder) {
    g_recorder.store(recorder);
    std::call_once(g_installed, [] { g_previous = std::set_terminate(onTerminate); });
}

std::string FatalErrorCapture::describeCurrentException() {
    std::exception_ptr current = std::current_exception();
    if (!current) return "no exception";
    std::string description;
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        description = typeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        description = "unknown exception";
    }
    if (description.size() > kMaxDescription) description.resize(kMaxDescription);
    return description;
}

}  // namespace vantor
