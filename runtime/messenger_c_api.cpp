#include "runtime/messenger_c_api.h"

#include <mutex>
#include <string>
#include <utility>

namespace runtime {
namespace {

// Owns user data from the other side; releases it once, when the last copy goes.
class Foreign {
public:
    Foreign(void* data, VantorReleaseFn release) : holder_(std::make_shared<Holder>(data, release)) {}
    void* data() const { return holder_->data; }

private:
    struct Holder {
        void* data;
        VantorReleaseFn release;
        Holder(void* d, VantorReleaseFn r) : data(d), release(r) {}
        Holder(const Holder&) = delete;
        ~Holder() {
            if (release) release(data);
        }
    };
    std::shared_ptr<Holder> holder_;
};

}  // namespace
}  // namespace runtime

struct VantorReply {
    runtime::MessageReply reply;
};

namespace runtime {
namespace {

Messenger& messengerOf(void* context) {
    return *static_cast<Messenger*>(context);
}

Bytes copyOf(const std::uint8_t* bytes, std::size_t size) {
    return size ? Bytes(bytes, bytes + size) : Bytes();
}

std::function<void()> runner(VantorRunFn run, VantorReleaseFn release, void* data) {
    return [run, foreign = Foreign(data, release)] {
        if (run) run(foreign.data());
    };
}

void cSend(void* context, const char* channel, const std::uint8_t* message, std::size_t size,
           VantorReplyFn onReply, VantorReleaseFn release, void* data) {
    ReplyHandler handler;
    if (onReply) {
        handler = [onReply, foreign = Foreign(data, release)](Bytes reply) {
            onReply(foreign.data(), reply.data(), reply.size());
        };
    } else if (release) {
        release(data);
    }
    messengerOf(context).send(channel ? channel : "", copyOf(message, size), std::move(handler));
}

void cSetMessageHandler(void* context, const char* channel, VantorMessageFn handler, VantorReleaseFn release,
                        void* data) {
    if (!handler) {
        if (release) release(data);
        messengerOf(context).setMessageHandler(channel ? channel : "", {});
        return;
    }
    messengerOf(context).setMessageHandler(
        channel ? channel : "",
        [handler, foreign = Foreign(data, release)](Bytes message, MessageReply reply) {
            handler(foreign.data(), message.data(), message.size(), new VantorReply{std::move(reply)});
        });
}

void cRespond(VantorReply* reply, const std::uint8_t* bytes, std::size_t size) {
    if (!reply) return;
    reply->reply(copyOf(bytes, size));
    delete reply;
}

void cPost(void* context, VantorRunFn run, VantorReleaseFn release, void* data) {
    messengerOf(context).loop().post(runner(run, release, data));
}

std::uint64_t cStartTimer(void* context, std::int64_t delayMs, VantorRunFn run, VantorReleaseFn release,
                          void* data) {
    return messengerOf(context).loop().startTimer(delayMs, runner(run, release, data));
}

void cCancelTimer(void* context, std::uint64_t timer) {
    messengerOf(context).loop().cancelTimer(timer);
}

std::int64_t cNowMs(void* context) {
    return messengerOf(context).loop().nowMs();
}

// ---- the plug-in side ----

template <class F>
void* boxed(F f) {
    return new F(std::move(f));
}
template <class F>
void unbox(void* data) {
    delete static_cast<F*>(data);
}

// The C handle of one answer: handed back exactly once, and answered empty if never used.
class PendingAnswer {
public:
    using RespondFn = void (*)(VantorReply*, const std::uint8_t*, std::size_t);
    PendingAnswer(VantorReply* reply, RespondFn respond) : reply_(reply), respond_(respond) {}
    PendingAnswer(const PendingAnswer&) = delete;
    ~PendingAnswer() { answer({}); }
    void answer(const Bytes& bytes) {
        std::lock_guard lock(mutex_);
        if (VantorReply* reply = std::exchange(reply_, nullptr)) respond_(reply, bytes.data(), bytes.size());
    }

private:
    std::mutex mutex_;
    VantorReply* reply_;
    RespondFn respond_;
};

class CApiLoop final : public EventLoop {
public:
    explicit CApiLoop(const VantorMessengerApi& api) : api_(api) {}
    ~CApiLoop() override { destroySpawnedTasks(); }

    void post(std::function<void()> work) override {
        using F = std::function<void()>;
        api_.post(
            api_.context, [](void* d) { (*static_cast<F*>(d))(); }, unbox<F>, boxed(std::move(work)));
    }
    TimerId startTimer(std::int64_t delayMs, std::function<void()> callback) override {
        using F = std::function<void()>;
        return api_.start_timer(
            api_.context, delayMs, [](void* d) { (*static_cast<F*>(d))(); }, unbox<F>,
            boxed(std::move(callback)));
    }
    void cancelTimer(TimerId id) override { api_.cancel_timer(api_.context, id); }
    std::int64_t nowMs() const override { return api_.now_ms(api_.context); }

private:
    VantorMessengerApi api_;
};

class CApiMessenger final : public Messenger {
public:
    explicit CApiMessenger(const VantorMessengerApi& api) : api_(api), loop_(api) {}

    void send(std::string_view channel, Bytes message, ReplyHandler onReply) override {
        const std::string name(channel);
        if (!onReply) {
            api_.send(api_.context, name.c_str(), message.data(), message.size(), nullptr, nullptr, nullptr);
            return;
        }
        api_.send(
            api_.context, name.c_str(), message.data(), message.size(),
            [](void* d, const std::uint8_t* reply, std::size_t size) {
                (*static_cast<ReplyHandler*>(d))(copyOf(reply, size));
            },
            unbox<ReplyHandler>, boxed(std::move(onReply)));
    }

    void setMessageHandler(std::string_view channel, MessageHandler handler) override {
        const std::string name(channel);
        if (!handler) {
            api_.set_message_handler(api_.context, name.c_str(), nullptr, nullptr, nullptr);
            return;
        }
        struct Served {
            MessageHandler handler;
            VantorMessengerApi api;
        };
        api_.set_message_handler(
            api_.context, name.c_str(),
            [](void* d, const std::uint8_t* message, std::size_t size, VantorReply* reply) {
                auto* served = static_cast<Served*>(d);
                auto pending = std::make_shared<PendingAnswer>(reply, served->api.respond);
                served->handler(copyOf(message, size),
                                MessageReply([pending](Bytes answer) { pending->answer(answer); }));
            },
            unbox<Served>, boxed(Served{std::move(handler), api_}));
    }

    EventLoop& loop() override { return loop_; }

private:
    VantorMessengerApi api_;
    CApiLoop loop_;
};

}  // namespace

VantorMessengerApi messengerCApi(Messenger& messenger) {
    VantorMessengerApi api{};
    api.struct_size = sizeof(VantorMessengerApi);
    api.context = &messenger;
    api.send = cSend;
    api.set_message_handler = cSetMessageHandler;
    api.respond = cRespond;
    api.post = cPost;
    api.start_timer = cStartTimer;
    api.cancel_timer = cCancelTimer;
    api.now_ms = cNowMs;
    return api;
}

std::unique_ptr<Messenger> messengerFromCApi(const VantorMessengerApi* api) {
    if (!api || api->struct_size < sizeof(VantorMessengerApi) || !api->send || !api->set_message_handler ||
        !api->respond || !api->post || !api->start_timer || !api->cancel_timer || !api->now_ms) {
        return nullptr;
    }
    return std::make_unique<CApiMessenger>(*api);
}

}  // namespace runtime
