#pragma once
// Per-method misbehaviour of the simulated host: a method that fails, never answers, or
// answers late. Plugged into the host's channels as their call filter.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "host/common/host_channels.h"
#include "runtime/event_loop.h"
#include "runtime/platform_error.h"
#include "runtime/task.h"

namespace vantor {

class SimFaults {
public:
    struct Fault {
        enum class Kind : std::uint8_t { error, noAnswer, late } kind = Kind::error;
        std::string code = "sim_fault";  // of an error
        std::int64_t delayMs = 0;        // of a late answer
        int times = -1;                  // how many calls it hits; -1: all of them
    };

    explicit SimFaults(runtime::EventLoop& loop) : loop_(loop) {}

    void fail(const std::string& method, std::string code = "sim_fault", int times = -1) {
        faults_[method] = Fault{Fault::Kind::error, std::move(code), 0, times};
    }
    void neverAnswer(const std::string& method) { faults_[method] = Fault{Fault::Kind::noAnswer, {}, 0}; }
    void answerLate(const std::string& method, std::int64_t delayMs) {
        faults_[method] = Fault{Fault::Kind::late, {}, delayMs};
    }
    void clear(const std::string& method) { faults_.erase(method); }

    HostChannels::CallFilter filter() {
        return [this](runtime::MethodCall call, auto handle) {
            return apply(std::move(call), std::move(handle));
        };
    }

private:
    runtime::Task<runtime::Value> apply(
        runtime::MethodCall call, std::function<runtime::Task<runtime::Value>(runtime::MethodCall)> handle) {
        const auto found = faults_.find(call.method);
        if (found != faults_.end() && found->second.times != 0) {
            if (found->second.times > 0) --found->second.times;
            const Fault fault = found->second;
            if (fault.kind == Fault::Kind::error)
                throw runtime::PlatformError(fault.code, call.method + " failed (simulated)");
            if (fault.kind == Fault::Kind::noAnswer) {
                // Waits for good: the caller's reply never comes while the desktop lives.
                for (;;) co_await runtime::sleepFor(loop_, 60'000);
            }
            co_await runtime::sleepFor(loop_, fault.delayMs);
        }
        runtime::Task<runtime::Value> answer = handle(std::move(call));
        runtime::Value value = co_await std::move(answer);
        co_return value;
    }

    runtime::EventLoop& loop_;
    std::map<std::string, Fault> faults_;
};

}  // namespace vantor
