#include "vantor/services/key_sounds/key_sounds.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/debug_print.h"
#include "runtime/spawn.h"
#include "runtime/utf.h"
#include "vantor/settings/sound_choice.h"

namespace vantor {

namespace {

constexpr std::string_view kFallbackSound = "tick";

void log(const std::string& line) {
    runtime::debugPrint("[KeySounds] " + line);
}

}  // namespace

KeySounds::KeySounds(runtime::EventLoop& loop, Automation& automation, const AppSettings& settings,
                     const SoundAssets& assets)
    : loop_(loop), automation_(automation), settings_(settings), assets_(assets) {}

KeySounds::~KeySounds() {
    if (!started_) return;
    settings_.soundsEnabled().unsubscribe(enabledSubscription_);
    settings_.soundChoices().unsubscribe(choicesSubscription_);
}

void KeySounds::start() {
    if (started_) return;
    started_ = true;
    enabledSubscription_ = settings_.soundsEnabled().subscribe([this](bool) { sync(); });
    choicesSubscription_ =
        settings_.soundChoices().subscribe([this](const SoundChoiceMap&) { choicesChanged(); });
    if (settings_.soundsEnabled()()) sync();
}

void KeySounds::refreshLayouts() {
    runtime::spawn(loop_, refreshNow(true));
}

void KeySounds::preview(std::string layoutId) {
    append([this, layoutId = std::move(layoutId)]() -> runtime::Task<void> {
        if (!samplesSent_) {
            runtime::Task<void> pushing = push(true);
            co_await std::move(pushing);
        }
        runtime::Task<void> playing = play(layoutId);
        co_await std::move(playing);
    });
}

bool KeySounds::looksLikeAudio(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 45 || bytes.size() > kMaxFileBytes) return false;
    const auto startsWith = [&](std::size_t at, const char* tag) {
        return std::memcmp(bytes.data() + at, tag, std::strlen(tag)) == 0;
    };
    return (startsWith(0, "RIFF") && startsWith(8, "WAVE")) || startsWith(0, "ID3") ||
           (bytes[0] == 0xFF && bytes[1] >= 0xE0);
}

void KeySounds::sync() {
    if (lastSentEnabled_ != settings_.soundsEnabled()()) append([this] { return push(false); });
}

void KeySounds::choicesChanged() {
    samplesSent_ = false;
    if (settings_.soundsEnabled()()) append([this] { return push(true); });
}

void KeySounds::append(Operation operation) {
    chain_.push_back(std::move(operation));
    if (chainRunning_) return;
    chainRunning_ = true;
    runtime::spawn(loop_, runChain());
}

runtime::Task<void> KeySounds::runChain() {
    while (!chain_.empty()) {
        Operation operation = std::move(chain_.front());
        chain_.pop_front();
        try {
            runtime::Task<void> pending = operation();
            co_await std::move(pending);
        } catch (const std::exception& error) {
            log(std::string("operation failed: ") + error.what());
        }
    }
    chainRunning_ = false;
}

runtime::Task<void> KeySounds::push(bool forceSamples) {
    const bool enabled = settings_.soundsEnabled()();
    lastSentEnabled_ = enabled;
    std::optional<Automation::Samples> samples;
    if (forceSamples || (enabled && !samplesSent_)) {
        runtime::Task<Automation::Samples> loading = loadSamples();
        samples = co_await std::move(loading);
        samplesSent_ = true;
    }
    try {
        runtime::Task<void> pending = automation_.setKeySounds(enabled, std::move(samples));
        co_await std::move(pending);
    } catch (const std::exception& error) {
        log(std::string("setKeySounds failed: ") + error.what());
    }
}

runtime::Task<void> KeySounds::play(std::string layoutId) {
    try {
        runtime::Task<void> pending = automation_.playKeySound(std::move(layoutId));
        co_await std::move(pending);
    } catch (const std::exception& error) {
        log(std::string("playKeySound failed: ") + error.what());
    }
}

runtime::Task<void> KeySounds::refreshNow(bool asChoiceChange) {
    std::vector<AppEntry> layouts;
    try {
        runtime::Task<std::vector<AppEntry>> pending = automation_.listKeyboardLayouts();
        layouts = co_await std::move(pending);
    } catch (const std::exception& error) {
        log(std::string("listKeyboardLayouts failed: ") + error.what());
        co_return;
    }
    if (layouts_.set(std::move(layouts)) && asChoiceChange) choicesChanged();
}

runtime::Task<Automation::Samples> KeySounds::loadSamples() {
    Automation::Samples samples;
    for (const BuiltinSound& sound : kBuiltinSounds) {
        const std::string id(sound.id);
        if (auto bytes = assets_.load("assets/sounds/" + id + ".wav")) samples[id] = std::move(*bytes);
    }
    // The samples are being built for the list as it is now: no second push for its change.
    runtime::Task<void> refreshing = refreshNow(false);
    co_await std::move(refreshing);

    std::vector<std::string> ids;
    for (const AppEntry& layout : layouts_()) ids.push_back(runtime::utf16ToUtf8(layout.id));
    const SoundChoiceMap choices = settings_.effectiveSoundChoices(ids);
    const auto builtin = [&](std::string_view id) {
        const auto it = samples.find(std::string(id));
        return it != samples.end() ? it->second : runtime::Value::Bytes{};
    };
    for (const std::string& id : ids) {
        const auto found = choices.find(id);
        const SoundChoice choice = found == choices.end() ? SoundChoice::none() : found->second;
        switch (choice.kind()) {
            case SoundChoiceKind::none:
                samples[id] = {};
                break;
            case SoundChoiceKind::builtin: {
                const auto bytes = builtin(runtime::utf16ToUtf8(choice.value()));
                // A built-in id this version does not know still clicks.
                samples[id] = bytes.empty() ? builtin(kFallbackSound) : bytes;
                break;
            }
            case SoundChoiceKind::file: {
                const std::string path = runtime::utf16ToUtf8(choice.value());
                auto bytes = readSoundFile(path);
                if (!bytes || !looksLikeAudio(*bytes)) {
                    log(id + " \"" + path + "\" unusable, using builtin");
                    samples[id] = builtin(kFallbackSound);
                } else {
                    samples[id] = std::move(*bytes);
                }
                break;
            }
        }
    }
    co_return samples;
}

std::optional<std::vector<std::uint8_t>> KeySounds::readSoundFile(const std::string& path) const {
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, error);
    if (!error && size > kMaxFileBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (error || !in) {
        log("read \"" + path + "\" failed: " + (error ? error.message() : std::string("cannot open")));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        log("read \"" + path + "\" failed: read error");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace vantor
