// "app_ui_kit/store_update" from app's side: this program is no store package, and every call
// says so with the system's own text.
#include "host/win32/win32_store_update.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "contracts/store_update_contract.h"
#include "runtime/manual_loop.h"
#include "runtime/platform_error.h"
#include "runtime/spawn.h"

namespace vantor::win32 {
namespace {

namespace store_update = contracts::store_update;

struct Outcome {
    std::string code;  // "" when answered, "notImplemented" for an unknown method
    std::string message;
};

Outcome call(const std::string& method) {
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    Win32StoreUpdate host{link.host()};
    runtime::MethodChannel app{link.app(), std::string(store_update::kChannel)};
    Outcome outcome{"unanswered", ""};
    runtime::spawn(
        loop,
        [](runtime::MethodChannel channel, std::string method, Outcome& outcome) -> runtime::Task<void> {
            try {
                co_await channel.invoke(std::move(method));
                outcome = {"", ""};
            } catch (const runtime::PlatformError& error) {
                outcome = {error.code(), error.message()};
            } catch (const runtime::NotImplementedError&) {
                outcome = {"notImplemented", ""};
            }
        }(app, method, outcome));
    loop.advance(0);
    return outcome;
}

TEST(Win32StoreUpdate, EveryCallSaysThereIsNoPackage) {
    const std::string noPackage =
        Win32StoreUpdate::failureText(HRESULT_FROM_WIN32(APPMODEL_ERROR_NO_PACKAGE));
    EXPECT_EQ(noPackage.rfind("0x80073D54 ", 0), 0u) << noPackage;
    const struct {
        const char* method;
        const char* code;
    } cases[] = {{"packageVersion", store_update::error::noPackage},
                 {"check", store_update::error::checkFailed},
                 {"start", store_update::error::checkFailed}};
    for (const auto& c : cases) {
        const Outcome outcome = call(c.method);
        EXPECT_EQ(outcome.code, c.code) << c.method;
        EXPECT_EQ(outcome.message, noPackage) << c.method;
    }
    EXPECT_EQ(call("install").code, "notImplemented");
}

}  // namespace
}  // namespace vantor::win32
