#include "host/x11/x11_clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <future>

#include "runtime/utf.h"

namespace vantor::x11 {

namespace {

constexpr const char* kTextTargets[] = {"UTF8_STRING", "text/plain;charset=utf-8"};
constexpr const char* kHistoryHint = "x-kde-passwordManagerHint";

std::vector<std::uint8_t> utf8Bytes(std::u16string_view text) {
    const std::string utf8 = runtime::utf16ToUtf8(text);
    return {utf8.begin(), utf8.end()};
}

std::u16string textOf(const std::vector<std::uint8_t>& bytes) {
    return runtime::utf8ToUtf16Lossy(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

X11Clipboard::X11Clipboard(const std::string& displayName) : connection_(displayName), reader_(displayName) {
    Display* d = connection_.get();
    if (!d) return;
    int fixesError = 0;
    if (!XFixesQueryExtension(d, &fixesEvent_, &fixesError)) return;
    window_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d, window_, PropertyChangeMask);
    clipboardAtom_ = XInternAtom(d, "CLIPBOARD", False);
    XFixesSelectSelectionInput(d, DefaultRootWindow(d), clipboardAtom_,
                               XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask |
                                   XFixesSelectionClientCloseNotifyMask);
    XSync(d, False);
    if (pipe(wakePipe_) != 0) return;
    ready_ = true;
    thread_ = std::thread([this] { run(); });
}

X11Clipboard::~X11Clipboard() {
    stop_ = true;
    if (wakePipe_[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = write(wakePipe_[1], &byte, 1);
    }
    if (thread_.joinable()) thread_.join();
    if (window_) XDestroyWindow(connection_.get(), window_);
    for (const int fd : wakePipe_)
        if (fd >= 0) close(fd);
}

bool X11Clipboard::onOwnerThread(std::function<bool()> work) {
    if (!ready_) return false;
    auto task = std::make_shared<std::packaged_task<bool()>>(std::move(work));
    std::future<bool> result = task->get_future();
    {
        std::lock_guard lock(mutex_);
        work_.push_back([task] { (*task)(); });
    }
    const char byte = 1;
    [[maybe_unused]] const auto written = write(wakePipe_[1], &byte, 1);
    return result.get();
}

void X11Clipboard::run() {
    Display* d = connection_.get();
    pollfd fds[2] = {{connection_.fd(), POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    while (!stop_) {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard lock(mutex_);
            work.swap(work_);
        }
        for (auto& w : work) w();
        while (XPending(d) > 0) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type == SelectionRequest) {
                serve(&event.xselectionrequest);
            } else if (event.type == SelectionClear && event.xselectionclear.selection == clipboardAtom_) {
                std::lock_guard lock(mutex_);
                owning_ = false;
                content_ = {};
            } else if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) {
                continueTransfer(event.xproperty.window, event.xproperty.atom);
            } else if (event.type == fixesEvent_ + XFixesSelectionNotify) {
                changes_.fetch_add(1);
            }
        }
        fds[0].revents = fds[1].revents = 0;
        if (poll(fds, 2, 200) > 0 && (fds[1].revents & POLLIN)) {
            char buffer[64];
            [[maybe_unused]] const auto got = read(wakePipe_[0], buffer, sizeof buffer);
        }
    }
}

unsigned long X11Clipboard::serverTime() {
    // A zero-length append makes the server send a property event with its current time.
    Display* d = connection_.get();
    const Atom stamp = XInternAtom(d, "VANTOR_TIMESTAMP", False);
    XChangeProperty(d, window_, stamp, stamp, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(d, window_, PropertyChangeMask, &event);
    return event.xproperty.time;
}

bool X11Clipboard::takeOwnership(const ClipboardContent& content) {
    Display* d = connection_.get();
    const unsigned long time = serverTime();
    {
        std::lock_guard lock(mutex_);
        content_ = content;
        ownedSince_ = time;
        owning_ = true;
    }
    XSetSelectionOwner(d, clipboardAtom_, window_, time);
    const bool owner = XGetSelectionOwner(d, clipboardAtom_) == window_;
    if (!owner) {
        std::lock_guard lock(mutex_);
        owning_ = false;
        content_ = {};
    }
    return owner;
}

void X11Clipboard::serve(const void* requestEvent) {
    Display* d = connection_.get();
    const auto& request = *static_cast<const XSelectionRequestEvent*>(requestEvent);
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = d;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // Old clients leave the property out and mean the target's name.
    const Atom property = request.property == None ? request.target : request.property;
    reply.property = None;

    ClipboardContent content;
    unsigned long since = 0;
    bool owning = false;
    {
        std::lock_guard lock(mutex_);
        content = content_;
        since = ownedSince_;
        owning = owning_;
    }
    const Atom targets = XInternAtom(d, "TARGETS", False);
    const Atom timestamp = XInternAtom(d, "TIMESTAMP", False);
    if (owning && request.selection == clipboardAtom_) {
        if (request.target == targets) {
            std::vector<Atom> list = {targets, timestamp};
            for (const ClipboardFormat& format : content.formats)
                list.push_back(XInternAtom(d, format.name.c_str(), False));
            XChangeProperty(d, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(list.data()),
                            static_cast<int>(list.size()));
            reply.property = property;
        } else if (request.target == timestamp) {
            const long stamp = static_cast<long>(since);
            XChangeProperty(d, request.requestor, property, XA_INTEGER, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&stamp), 1);
            reply.property = property;
        } else {
            for (const ClipboardFormat& format : content.formats) {
                if (XInternAtom(d, format.name.c_str(), False) != request.target) continue;
                if (format.bytes.size() > kPieceBytes) {
                    // Too large for one request: announce INCR and send pieces as the
                    // requestor deletes each one.
                    const long size = static_cast<long>(format.bytes.size());
                    XSelectInput(d, request.requestor, PropertyChangeMask);
                    XChangeProperty(d, request.requestor, property, XInternAtom(d, "INCR", False), 32,
                                    PropModeReplace, reinterpret_cast<const unsigned char*>(&size), 1);
                    transfers_[{request.requestor, property}] =
                        Transfer{request.requestor, property, request.target, format.bytes, 0};
                } else {
                    XChangeProperty(d, request.requestor, property, request.target, 8, PropModeReplace,
                                    format.bytes.data(), static_cast<int>(format.bytes.size()));
                }
                reply.property = property;
                break;
            }
        }
    }
    XSendEvent(d, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(d);
}

void X11Clipboard::continueTransfer(unsigned long window, unsigned long property) {
    const auto found = transfers_.find({window, property});
    if (found == transfers_.end()) return;
    Display* d = connection_.get();
    Transfer& t = found->second;
    const std::size_t piece = std::min(kPieceBytes, t.bytes.size() - t.sent);
    XChangeProperty(d, t.requestor, t.property, t.type, 8, PropModeReplace, t.bytes.data() + t.sent,
                    static_cast<int>(piece));
    t.sent += piece;
    // The empty piece after the last one ends the transfer.
    if (piece == 0) {
        XSelectInput(d, t.requestor, NoEventMask);
        transfers_.erase(found);
    }
    XFlush(d);
}

std::optional<ClipboardContent> X11Clipboard::readAll() {
    {
        std::lock_guard lock(mutex_);
        if (owning_) return content_;
    }
    return reader_.readAll("CLIPBOARD");
}

bool X11Clipboard::writeAll(const ClipboardContent& content) {
    return onOwnerThread([this, content] { return takeOwnership(content); });
}

std::optional<std::u16string> X11Clipboard::readText() {
    {
        std::lock_guard lock(mutex_);
        if (owning_) {
            for (const char* target : kTextTargets)
                for (const ClipboardFormat& format : content_.formats)
                    if (format.name == target) return textOf(format.bytes);
            return std::nullopt;
        }
    }
    for (const char* target : kTextTargets)
        if (const auto bytes = reader_.readTarget("CLIPBOARD", target)) return textOf(*bytes);
    return std::nullopt;
}

bool X11Clipboard::writeText(const std::u16string& text) {
    ClipboardContent content;
    for (const char* target : kTextTargets) content.formats.push_back({target, utf8Bytes(text)});
    return writeAll(content);
}

bool X11Clipboard::writeAllMarked(const ClipboardContent& content, ClipboardHistory history) {
    if (history == ClipboardHistory::record) return writeAll(content);
    ClipboardContent marked = content;
    const bool hinted = std::any_of(marked.formats.begin(), marked.formats.end(),
                                    [](const ClipboardFormat& f) { return f.name == kHistoryHint; });
    if (!hinted) marked.formats.push_back({kHistoryHint, {'s', 'e', 'c', 'r', 'e', 't'}});
    return writeAll(marked);
}

bool X11Clipboard::writeTextMarked(const std::u16string& text, ClipboardHistory history) {
    ClipboardContent content;
    for (const char* target : kTextTargets) content.formats.push_back({target, utf8Bytes(text)});
    return writeAllMarked(content, history);
}

std::optional<std::u16string> X11Clipboard::readSelection() {
    for (const char* target : kTextTargets)
        if (const auto bytes = reader_.readTarget("PRIMARY", target)) return textOf(*bytes);
    return std::nullopt;
}

}  // namespace vantor::x11
