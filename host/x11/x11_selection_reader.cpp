/*
 * Fetches selection data by asking the owner to convert it and reading the answer from a property
 * on a private window. A Session holds the connection, window and atoms for one read; its
 * convert() sends the request, waitFor() blocks for the notification, and takeProperty() collects
 * and deletes the bytes. readAll() converts TARGETS first, turns those bytes back into atoms, then
 * converts the content targets one after another, since all answers land in the same property.
 */
#include "host/x11/x11_selection_reader.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

#include "host/x11/x11_connection.h"

namespace vantor::x11 {

namespace {

// Waits for an event of `type` on `window` until the deadline.
bool waitFor(Display* d, Window window, int type, XEvent& event,
             std::chrono::steady_clock::time_point deadline, Atom property = None) {
    // The queue is searched before the clock is checked, so an event that has already arrived
    // counts even when the deadline has just passed.
    while (true) {
        while (XCheckTypedWindowEvent(d, window, type, &event)) {
            if (type != PropertyNotify) return true;
            if (event.xproperty.atom == property && event.xproperty.state == PropertyNewValue) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The cast truncates, so less than a millisecond left counts as expired. It also keeps a
        // negative timeout, which would block without limit, away from poll.
        if (left.count() <= 0) return false;
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
        XEventsQueued(d, QueuedAfterReading);
    }
}

// The property's bytes (32-bit items as 4 bytes each, as the protocol sends them), deleting it.
std::optional<std::vector<std::uint8_t>> takeProperty(Display* d, Window window, Atom property, Atom& type) {
    std::vector<std::uint8_t> bytes;
    long offset = 0;
    while (true) {
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        // Offset and length count 32-bit units, so one call fetches at most 65536 units, or 262144
        // bytes. The property is kept between calls because later chunks are still to be read. A
        // missing property succeeds with no items and gives an empty vector.
        if (XGetWindowProperty(d, window, property, offset, 1 << 16, False, AnyPropertyType, &type, &format,
                               &items, &after, &data) != Success)
            return std::nullopt;
        if (data) {
            if (format == 32) {
                // Xlib hands 32-bit items over as longs.
                const auto* longs = reinterpret_cast<const unsigned long*>(data);
                // Low byte first: 0x0102 becomes 02 01 00 00, the order in which readAll()
                // reassembles atoms. Where long has 64 bits, the upper half is left out.
                for (unsigned long i = 0; i < items; ++i)
                    for (int b = 0; b < 4; ++b)
                        bytes.push_back(static_cast<std::uint8_t>(longs[i] >> (8 * b)));
            } else {
                bytes.insert(bytes.end(), data, data + items * static_cast<unsigned long>(format / 8));
            }
            XFree(data);
        }
        // Back to 32-bit units: 262144 items of format 8 advance it by 262144 * 8 / 32 = 65536.
        offset += static_cast<long>(items * static_cast<unsigned long>(format) / 32);
        if (after == 0) break;
    }
    XDeleteProperty(d, window, property);
    return bytes;
}

class Session {
public:
    explicit Session(const std::string& displayName) : connection_(displayName) {
        // Leaves window_ at 0, which both ok() and the destructor test.
        if (!connection_.ok()) return;
        Display* d = connection_.get();
        window_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
        // Needed for PropertyNotify; SelectionNotify arrives without being selected.
        XSelectInput(d, window_, PropertyChangeMask);
        property_ = XInternAtom(d, "VANTOR_SELECTION", False);
        incr_ = XInternAtom(d, "INCR", False);
    }
    ~Session() {
        // The destructor body runs before connection_ is destroyed, so the display is still open
        // here.
        if (window_) XDestroyWindow(connection_.get(), window_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Display* display() const { return connection_.get(); }
    bool ok() const { return window_ != 0; }

    // Nothing when the owner refused or did not answer.
    std::optional<std::vector<std::uint8_t>> convert(Atom selection, Atom target, Atom& type) {
        Display* d = connection_.get();
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(X11SelectionReader::kAnswerMs);
        XConvertSelection(d, selection, target, property_, window_, CurrentTime);
        XFlush(d);
        XEvent event;
        if (!waitFor(d, window_, SelectionNotify, event, deadline)) return std::nullopt;
        // A refusal still sends the event, but names no property.
        if (event.xselection.property == None) return std::nullopt;
        auto bytes = takeProperty(d, window_, property_, type);
        if (!bytes || type != incr_) return bytes;
        // Large content comes in pieces: each new value of the property is the next piece,
        // an empty one ends it.
        std::vector<std::uint8_t> whole;
        while (true) {
            const auto pieceDeadline =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(X11SelectionReader::kAnswerMs);
            if (!waitFor(d, window_, PropertyNotify, event, pieceDeadline, property_)) return std::nullopt;
            auto piece = takeProperty(d, window_, property_, type);
            if (!piece) return std::nullopt;
            if (piece->empty()) return whole;
            whole.insert(whole.end(), piece->begin(), piece->end());
        }
    }

private:
    X11Connection connection_;
    Window window_ = 0;
    Atom property_ = None;
    Atom incr_ = None;
};

}  // namespace

bool X11SelectionReader::isMetaTarget(const std::string& name) {
    static const char* const kMeta[] = {"TARGETS", "TIMESTAMP",        "MULTIPLE",        "SAVE_TARGETS",
                                        "DELETE",  "INSERT_SELECTION", "INSERT_PROPERTY", "_QT_SELECTION"};
    for (const char* meta : kMeta)
        if (name == meta) return true;
    return false;
}

std::optional<ClipboardContent> X11SelectionReader::readAll(const char* selection) const {
    Session session(displayName_);
    if (!session.ok()) return std::nullopt;
    Display* d = session.display();
    const Atom selectionAtom = XInternAtom(d, selection, False);
    // No owner is a valid, empty result, kept apart from the nothing that stands for a failed
    // read.
    if (XGetSelectionOwner(d, selectionAtom) == None) return ClipboardContent{};
    Atom type = None;
    const auto list = session.convert(selectionAtom, XInternAtom(d, "TARGETS", False), type);
    if (!list) return std::nullopt;
    ClipboardContent content;
    // Four bytes make one atom; an incomplete tail is ignored, so 10 bytes give two atoms.
    for (std::size_t i = 0; i + 4 <= list->size(); i += 4) {
        const Atom target = static_cast<Atom>((*list)[i]) | static_cast<Atom>((*list)[i + 1]) << 8 |
                            static_cast<Atom>((*list)[i + 2]) << 16 | static_cast<Atom>((*list)[i + 3]) << 24;
        char* name = XGetAtomName(d, target);
        if (!name) continue;
        const std::string targetName(name);
        XFree(name);
        if (isMetaTarget(targetName)) continue;
        // A target that fails is left out without ending the read, while one that answers with
        // zero bytes is kept. Its property type is not stored.
        if (auto bytes = session.convert(selectionAtom, target, type))
            content.formats.push_back({targetName, std::move(*bytes)});
    }
    return content;
}

std::optional<std::vector<std::uint8_t>> X11SelectionReader::readTarget(const char* selection,
                                                                        const char* target) const {
    Session session(displayName_);
    if (!session.ok()) return std::nullopt;
    Display* d = session.display();
    const Atom selectionAtom = XInternAtom(d, selection, False);
    // Unlike in readAll(), a missing owner looks the same to the caller as a failed read.
    if (XGetSelectionOwner(d, selectionAtom) == None) return std::nullopt;
    Atom type = None;
    return session.convert(selectionAtom, XInternAtom(d, target, False), type);
}

}  // namespace vantor::x11
