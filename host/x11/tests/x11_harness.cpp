/*
 * Starts a test desktop piece by piece and lets the test's own thread drive it. The constructor
 * stops at the first piece that fails and leaves the reason in problem_, with the later pointers
 * still null. Work on the host is posted to the loop thread and waited for through a promise,
 * while reported key events gather in a list both threads reach under a mutex. The line edit is
 * asked over its pipe, one line out and one line back.
 */
#include "host/x11/tests/x11_harness.h"

#include <chrono>
#include <cstdlib>

#include "runtime/spawn.h"
#include "runtime/utf.h"

#ifndef LINE_EDIT_PEER_PATH
#error "the tests need the line edit peer's path"
#endif

namespace vantor::x11::testing {

namespace {

// The strings and values are taken by value because the coroutine may outlive the lambda that
// spawned it; the channel is a reference and has to stay alive until the reply.
runtime::Task<void> invoke(runtime::MethodChannel& channel, std::string method, runtime::Value args,
                           std::shared_ptr<std::promise<CallResult>> result) {
    CallResult out;
    try {
        runtime::Task<runtime::Value> reply = channel.invoke(std::move(method), std::move(args));
        out.value = co_await std::move(reply);
    } catch (const runtime::PlatformError& error) {
        out.error = error.code();
    } catch (const runtime::NotImplementedError&) {
        out.error = "not_implemented";
    }
    result->set_value(std::move(out));
}

}  // namespace

X11Harness::X11Harness(HostConfig config, HarnessOptions options) : server(options.layouts) {
    // Before any thread runs: the buses of the session the tests were started from stay out.
    for (const char* name : {"AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
        unsetenv(name);
    // The loop runs before the first early return because the destructor posts to it and joins its
    // thread even after a failed start.
    loopThread_ = std::thread([this] { loop.run(); });
    if (!server.ok()) {
        problem_ = "Xvfb did not start";
        return;
    }
    std::vector<std::string> peerEnvironment{"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb"};
    if (options.accessibilityBus) {
        accessibility = std::make_unique<AccessibilityBus>(server.display());
        if (!accessibility->ok()) {
            problem_ = "the accessibility bus did not start";
            return;
        }
        const auto client = accessibility->clientEnvironment();
        peerEnvironment.insert(peerEnvironment.end(), client.begin(), client.end());
    }
    std::vector<std::string> peerArguments{LINE_EDIT_PEER_PATH};
    if (options.passwordField) peerArguments.emplace_back("--password");
    linePeer = std::make_unique<ChildProcess>(peerArguments, peerEnvironment);
    // A missing line compares unequal to "ready" as well, so a peer that ends early is reported
    // here.
    if (linePeer->readLine() != "ready") {
        problem_ = "the line edit peer did not start";
        return;
    }
    user = std::make_unique<UserKeyboard>(server.display());
    // Each object is built from the ones before it: the host channels need the link and the
    // desktop's backend, and the hook exists only once they do.
    onLoop([&] {
        desktop = std::make_unique<X11Desktop>(loop, server.display());
        link_ = std::make_unique<runtime::LocalMessengerLink>(loop);
        host_ = std::make_unique<HostChannels>(link_->host(), desktop->backend(), config);
        desktop->attachHook(&host_->hook());
        automation_ = std::make_unique<runtime::MethodChannel>(link_->app(), "vantor/automation");
        keyEvents_ = std::make_unique<runtime::EventChannel>(link_->app(), "vantor/key_events");
        runtime::EventCallbacks callbacks;
        callbacks.onEvent = [this](const runtime::Value& event) {
            std::lock_guard lock(eventsMutex_);
            events_.push_back(event);
        };
        subscription_ = keyEvents_->listen(std::move(callbacks));
    });
    if (!desktop->ok()) {
        problem_ = "the X11 desktop did not connect";
        return;
    }
    // The peer has the focus once the host sees it as the foreground program.
    if (!waitUntil([&] {
            const auto facts = desktop->windows().foregroundWindow();
            return facts && facts->executable == u"line_edit_peer";
        }))
        problem_ = "the line edit never had the focus";
}

X11Harness::~X11Harness() {
    // Taken down in reverse order of construction, on the loop, and before quit() since onLoop
    // needs it running.
    onLoop([&] {
        subscription_.reset();
        keyEvents_.reset();
        automation_.reset();
        host_.reset();
        link_.reset();
        desktop.reset();
    });
    loop.quit();
    loopThread_.join();
    user.reset();
    linePeer.reset();
}

// The caller blocks until the work is done, so calling this from the loop's own thread would
// deadlock.
void X11Harness::onLoop(std::function<void()> work) {
    std::promise<void> done;
    loop.post([&] {
        work();
        done.set_value();
    });
    done.get_future().wait();
}

CallResult X11Harness::call(const std::string& method, runtime::Value::Map args) {
    // Shared with the coroutine, so a reply that comes after the wait has given up still finds its
    // promise.
    auto result = std::make_shared<std::promise<CallResult>>();
    std::future<CallResult> future = result->get_future();
    loop.post([&, result] {
        runtime::spawn(loop, invoke(*automation_, method, runtime::Value(std::move(args)), result));
    });
    if (future.wait_for(std::chrono::seconds(20)) != std::future_status::ready) return {{}, "no answer"};
    return future.get();
}

std::string X11Harness::peer(const std::string& command) {
    linePeer->writeLine(command);
    const auto line = linePeer->readLine();
    if (!line) return "<no answer>";
    // Only the first word is cut: "text a b" gives "a b", and a bare "text" gives an empty string.
    const std::size_t space = line->find(' ');
    return space == std::string::npos ? "" : line->substr(space + 1);
}

std::string X11Harness::fieldText() {
    return peer("text");
}

std::vector<runtime::Value> X11Harness::events() {
    // Returns a copy, so callers can walk it while the loop adds more.
    std::lock_guard lock(eventsMutex_);
    return events_;
}

void X11Harness::clearEvents() {
    std::lock_guard lock(eventsMutex_);
    events_.clear();
}

std::string X11Harness::reportedChars() {
    std::string chars;
    for (const auto& e : events())
        if (e.stringEntry("type") == "keyDown") chars += e.stringEntry("chars");
    return chars;
}

bool X11Harness::waitUntil(const std::function<bool()>& done, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // The condition is tested before the clock, so one that comes true during the last sleep still
    // counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace vantor::x11::testing
