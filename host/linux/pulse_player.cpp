/*
 * Plays one sound at a time through libpulse, on a thread that runs its own main loop. Calls from
 * outside leave a command in pending_ under mutex_ and wake that loop; run() picks it up and does
 * the context and stream work. The libpulse callbacks mostly raise flags, which run() acts on
 * between iterations, when the library is no longer inside the object to be released. A failed or
 * lost connection is tried again after kRetryMs.
 */
#include "host/linux/pulse_player.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

#include "host/common/wav_image.h"
#include "host/linux/pulse_format.h"

namespace vantor::linux_host {

namespace {

// Expects a format readWavPcm has accepted: float is then 32-bit, and the default case can only be
// 32-bit integers.
pa_sample_format_t sampleFormat(const WavPcm& pcm) {
    if (pcm.formatTag == 3) return PA_SAMPLE_FLOAT32LE;
    switch (pcm.bitsPerSample) {
        case 8:
            return PA_SAMPLE_U8;
        case 16:
            return PA_SAMPLE_S16LE;
        case 24:
            return PA_SAMPLE_S24LE;
        default:
            return PA_SAMPLE_S32LE;
    }
}

// Short enough that a click follows its key at once.
constexpr pa_usec_t kTargetLatencyUs = 40000;

}  // namespace

// The C callbacks of libpulse, all on the player's thread.
struct PulsePlayer::Callbacks {
    static void context(pa_context* context, void* self) {
        auto* player = static_cast<PulsePlayer*>(self);
        switch (pa_context_get_state(context)) {
            case PA_CONTEXT_READY:
                player->everReady_ = true;
                player->setState(State::ready);
                break;
            case PA_CONTEXT_FAILED:
            case PA_CONTEXT_TERMINATED:
                // Dropped after the dispatch; libpulse is still inside this context here.
                player->contextDead_ = true;
                player->setState(State::noServer);
                break;
            default:
                break;
        }
    }
    static void stream(pa_stream* stream, void* self) {
        auto* player = static_cast<PulsePlayer*>(self);
        const pa_stream_state_t state = pa_stream_get_state(stream);
        // An event from a stream that is no longer the current one must not end the sound that
        // replaced it.
        if (stream == player->stream_ && (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED))
            player->streamDone_ = true;
    }
    static void write(pa_stream* stream, std::size_t writable, void* self) {
        auto* player = static_cast<PulsePlayer*>(self);
        if (stream == player->stream_) player->feed(stream, writable);
    }
    static void drained(pa_stream* stream, int, void* self) {
        auto* player = static_cast<PulsePlayer*>(self);
        if (stream == player->stream_) player->streamDone_ = true;
    }
    static void retry(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self) {
        // The timer serves once and is freed here; connecting is left to run(), outside the
        // dispatch.
        api->time_free(event);
        static_cast<PulsePlayer*>(self)->retryDue_ = true;
    }
};

PulsePlayer::PulsePlayer(std::string server, std::function<void()> stateChanged)
    : server_(std::move(server)), stateChanged_(std::move(stateChanged)) {
    mainloop_ = pa_mainloop_new();
    if (!mainloop_) {
        // Without a main loop no thread starts, and play() and stop() return at once. The state is
        // set directly, so stateChanged_ is not called from the constructor.
        state_ = State::noServer;
        return;
    }
    thread_ = std::thread([this] { run(); });
}

PulsePlayer::~PulsePlayer() {
    // The order matters: quit_ is set before the wakeup so that run() sees it, and the main loop
    // is freed only after the thread that iterates it has been joined.
    quit_ = true;
    if (mainloop_) pa_mainloop_wakeup(mainloop_);
    if (thread_.joinable()) thread_.join();
    if (mainloop_) pa_mainloop_free(mainloop_);
}

void PulsePlayer::play(SoundImage image) {
    if (!image || !mainloop_) return;
    {
        std::lock_guard lock(mutex_);
        // There is one slot, not a queue: a newer sound or a stop replaces a command that run()
        // has not fetched yet.
        pending_ = Command{std::move(image)};
    }
    pa_mainloop_wakeup(mainloop_);
}

void PulsePlayer::stop() {
    if (!mainloop_) return;
    {
        std::lock_guard lock(mutex_);
        pending_ = Command{};
    }
    pa_mainloop_wakeup(mainloop_);
}

void PulsePlayer::run() {
    connect();
    while (!quit_) {
        std::optional<Command> command;
        {
            std::lock_guard lock(mutex_);
            // The swap empties the slot under the lock; the command is applied after the lock is
            // released, so callers do not wait for stream work.
            command.swap(pending_);
        }
        if (command) apply(*command);
        if (streamDone_) endStream();
        if (contextDead_) {
            dropContext();
            scheduleRetry();
        }
        if (retryDue_) {
            retryDue_ = false;
            connect();
        }
        if (quit_ || pa_mainloop_iterate(mainloop_, 1, nullptr) < 0) break;
    }
    dropContext();
}

void PulsePlayer::connect() {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Vantor");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "vantor");
    context_ = pa_context_new_with_proplist(pa_mainloop_get_api(mainloop_), "Vantor", properties);
    pa_proplist_free(properties);
    if (context_) {
        // Set before connecting, so that no state change is missed. An empty server_ leaves the
        // choice to libpulse, and the flag keeps it from starting a daemon.
        pa_context_set_state_callback(context_, &Callbacks::context, this);
        if (pa_context_connect(context_, server_.empty() ? nullptr : server_.c_str(), PA_CONTEXT_NOAUTOSPAWN,
                               nullptr) >= 0)
            return;
    }
    // This also clears contextDead_, should the callback have raised it during the attempt;
    // otherwise run() would schedule a second retry.
    dropContext();
    setState(State::noServer);
    scheduleRetry();
}

void PulsePlayer::setState(State state) {
    // The exchange shows whether the state really changed. A retry does not go back to connecting,
    // so repeated failures notify once.
    if (state_.exchange(state) != state && stateChanged_) stateChanged_();
}

void PulsePlayer::dropContext() {
    // The stream goes before the context it was made on. The state callback is removed before
    // disconnecting, or the termination would mark the context dead again.
    endStream();
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    contextDead_ = false;
}

void PulsePlayer::scheduleRetry() {
    struct timeval when {};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, static_cast<pa_usec_t>(kRetryMs) * 1000);
    pa_mainloop_api* api = pa_mainloop_get_api(mainloop_);
    api->time_new(api, &when, &Callbacks::retry, this);
}

void PulsePlayer::apply(const Command& command) {
    // Whatever plays is cut off, by a new sound as by a stop.
    endStream();
    // A stop carries no image and ends here. A sound that arrives while the context is not ready
    // is dropped, not saved for later.
    if (command.image && context_ && pa_context_get_state(context_) == PA_CONTEXT_READY &&
        startStream(command.image))
        ++started_;
}

bool PulsePlayer::startStream(const SoundImage& image) {
    const auto pcm = readWavPcm(*image);
    if (!pcm) return false;
    PulseFormat format{};
    format.format = sampleFormat(*pcm);
    format.rate = pcm->sampleRate;
    format.channels = static_cast<std::uint8_t>(pcm->channels);
    // A format the server cannot play gives no stream.
    stream_ = pa_stream_new(context_, "key click", &format, nullptr);
    if (!stream_) return false;
    // The samples are a view into the image, so it is held until endStream(). Offsets count from
    // the image's start: 100 bytes wrapped by wrapPcm16 run from 44 to 144.
    playing_ = image;
    dataBegin_ = static_cast<std::size_t>(pcm->data.data() - image->data());
    dataEnd_ = dataBegin_ + pcm->data.size();
    offset_ = dataBegin_;
    frame_ = pa_frame_size(&format);
    pa_buffer_attr attributes{};
    // The value -1 leaves a setting to the server. Only the target length is chosen: 40 ms of
    // 16-bit stereo at 44100 Hz is 7056 bytes.
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kTargetLatencyUs, &format));
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = static_cast<std::uint32_t>(-1);
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    pa_stream_set_state_callback(stream_, &Callbacks::stream, this);
    pa_stream_set_write_callback(stream_, &Callbacks::write, this);
    if (pa_stream_connect_playback(stream_, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
        endStream();
        return false;
    }
    return true;
}

void PulsePlayer::feed(pa_stream* stream, std::size_t writable) {
    // A drain in progress means the sound is fully written, so further write requests are ignored.
    if (!playing_ || drain_) return;
    std::size_t count = std::min(writable, dataEnd_ - offset_);
    // Only whole frames are written: room for 1002 bytes with 4-byte frames takes 1000.
    count -= count % frame_;
    if (count > 0) {
        // Without a free callback libpulse copies the bytes, so the image may be released before
        // they have been played.
        pa_stream_write(stream, playing_->data() + offset_, count, nullptr, 0, PA_SEEK_RELATIVE);
        offset_ += count;
    }
    // All written: draining also starts a sound shorter than the prebuffer.
    if (dataEnd_ - offset_ < frame_) drain_ = pa_stream_drain(stream, &Callbacks::drained, this);
}

// May be called with nothing playing. The drain is cancelled and the callbacks are removed before
// disconnecting, so the old stream cannot report back; streamDone_ is cleared last, so an earlier
// report does not end the next sound.
void PulsePlayer::endStream() {
    if (drain_) {
        pa_operation_cancel(drain_);
        pa_operation_unref(drain_);
        drain_ = nullptr;
    }
    if (stream_) {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    playing_.reset();
    streamDone_ = false;
}

}  // namespace vantor::linux_host
