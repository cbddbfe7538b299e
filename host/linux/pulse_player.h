#pragma once
// Plays WAV images from memory through a PulseAudio server (PipeWire's pulse server too) on a
// thread of its own. play() and stop() only leave a note for that thread and never wait, so a
// key press is never held up by the sound system; a new sound cuts off the one playing. With no
// server the player stays quiet and tries again every few seconds; a server that goes away is
// reconnected to the same way.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "host/common/hint_backend.h"

struct pa_mainloop;
struct pa_context;
struct pa_stream;
struct pa_operation;

namespace vantor::linux_host {

class PulsePlayer {
public:
    enum class State { connecting, ready, noServer };
    static constexpr int kRetryMs = 2000;

    // `server` as PulseAudio names servers ("unix:/path"); empty for the user's default.
    // `stateChanged` is called on the player's thread after each change of state().
    explicit PulsePlayer(std::string server = {}, std::function<void()> stateChanged = {});
    ~PulsePlayer();
    PulsePlayer(const PulsePlayer&) = delete;
    PulsePlayer& operator=(const PulsePlayer&) = delete;

    State state() const { return state_.load(); }
    // Images that are no playable WAV are skipped.
    void play(SoundImage image);
    void stop();
    // Sounds the thread has started since the player was made; for tests.
    int started() const { return started_.load(); }

private:
    struct Command {
        SoundImage image;  // null: stop
    };
    struct Callbacks;

    void run();
    void connect();
    void dropContext();
    void apply(const Command& command);
    void endStream();
    void feed(pa_stream* stream, std::size_t writable);
    void scheduleRetry();
    void setState(State state);
    bool startStream(const SoundImage& image);

    std::string server_;
    std::function<void()> stateChanged_;
    pa_mainloop* mainloop_ = nullptr;
    std::atomic<State> state_{State::connecting};
    std::atomic<bool> quit_{false};
    std::atomic<int> started_{0};

    std::mutex mutex_;
    std::optional<Command> pending_;  // only the latest note counts

    // Owned by the thread.
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    SoundImage playing_;
    std::size_t offset_ = 0;
    std::size_t dataBegin_ = 0;
    std::size_t dataEnd_ = 0;
    std::size_t frame_ = 1;
    pa_operation* drain_ = nullptr;
    bool streamDone_ = false;
    bool contextDead_ = false;
    bool everReady_ = false;
    bool retryDue_ = false;
    std::thread thread_;
};

}  // namespace vantor::linux_host
