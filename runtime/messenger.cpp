#include "runtime/messenger.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace runtime {

struct MessageReply::State {
    std::mutex mutex;
    std::function<void(Bytes)> deliver;

    ~State() {
        if (deliver) deliver({});
    }
    std::function<void(Bytes)> take() {
        std::lock_guard lock(mutex);
        return std::exchange(deliver, {});
    }
};

MessageReply::MessageReply(std::function<void(Bytes)> deliver) : state_(std::make_shared<State>()) {
    state_->deliver = std::move(deliver);
}

void MessageReply::operator()(Bytes reply) const {
    if (!state_) return;
    if (auto deliver = state_->take()) deliver(std::move(reply));
}

bool MessageReply::answered() const {
    if (!state_) return true;
    std::lock_guard lock(state_->mutex);
    return !state_->deliver;
}

namespace {

class LocalEndpoint;

}  // namespace

struct LocalMessengerLink::Core : std::enable_shared_from_this<LocalMessengerLink::Core> {
    Core(EventLoop& hostLoop, EventLoop& appLoop);
    std::unique_ptr<LocalEndpoint> endpoints[2];
    std::atomic<std::int64_t> latencyMs{0};

    // Hands `work` to a side's loop after the link's latency; equal delays keep their order.
    static void deliver(EventLoop& loop, std::int64_t latency, std::function<void()> work) {
        if (latency > 0) {
            loop.startTimer(latency, std::move(work));
        } else {
            loop.post(std::move(work));
        }
    }
};

namespace {

class LocalEndpoint final : public Messenger {
public:
    LocalEndpoint(LocalMessengerLink::Core& core, int side, EventLoop& loop)
        : core_(core), side_(side), loop_(loop) {}

    void send(std::string_view channel, Bytes message, ReplyHandler onReply) override {
        std::weak_ptr<LocalMessengerLink::Core> weak = core_.weak_from_this();
        const int receiver = 1 - side_;
        const int sender = side_;
        const std::int64_t latency = core_.latencyMs.load();
        LocalMessengerLink::Core::deliver(
            core_.endpoints[receiver]->loop(), latency,
            [weak, receiver, sender, channel = std::string(channel), message = std::move(message),
             onReply = std::move(onReply)]() mutable {
                auto core = weak.lock();
                if (!core) return;
                MessageReply reply([weak, sender, onReply = std::move(onReply)](Bytes answer) mutable {
                    auto alive = weak.lock();
                    if (!alive || !onReply) return;
                    LocalMessengerLink::Core::deliver(
                        alive->endpoints[sender]->loop(), alive->latencyMs.load(),
                        [weak, onReply = std::move(onReply), answer = std::move(answer)]() mutable {
                            if (weak.lock()) onReply(std::move(answer));
                        });
                });
                MessageHandler handler = core->endpoints[receiver]->handlerFor(channel);
                if (handler) handler(std::move(message), std::move(reply));
                // With no handler the reply goes out empty as it is dropped here.
            });
    }

    void setMessageHandler(std::string_view channel, MessageHandler handler) override {
        std::lock_guard lock(mutex_);
        if (handler) {
            handlers_[std::string(channel)] = std::move(handler);
        } else {
            handlers_.erase(std::string(channel));
        }
    }

    EventLoop& loop() override { return loop_; }

    MessageHandler handlerFor(const std::string& channel) {
        std::lock_guard lock(mutex_);
        auto found = handlers_.find(channel);
        return found == handlers_.end() ? MessageHandler() : found->second;
    }

private:
    LocalMessengerLink::Core& core_;
    const int side_;
    EventLoop& loop_;
    std::mutex mutex_;
    std::map<std::string, MessageHandler> handlers_;
};

}  // namespace

LocalMessengerLink::Core::Core(EventLoop& hostLoop, EventLoop& appLoop) {
    endpoints[0] = std::make_unique<LocalEndpoint>(*this, 0, hostLoop);
    endpoints[1] = std::make_unique<LocalEndpoint>(*this, 1, appLoop);
}

LocalMessengerLink::LocalMessengerLink(EventLoop& loop) : LocalMessengerLink(loop, loop) {}

LocalMessengerLink::LocalMessengerLink(EventLoop& hostLoop, EventLoop& appLoop)
    : core_(std::make_shared<Core>(hostLoop, appLoop)) {}

LocalMessengerLink::~LocalMessengerLink() = default;

void LocalMessengerLink::setLatencyMs(std::int64_t ms) {
    core_->latencyMs.store(ms);
}

Messenger& LocalMessengerLink::host() {
    return *core_->endpoints[0];
}
Messenger& LocalMessengerLink::app() {
    return *core_->endpoints[1];
}

}  // namespace runtime
