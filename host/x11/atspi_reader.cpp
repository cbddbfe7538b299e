#include "host/x11/atspi_reader.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <atspi/atspi.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "host/x11/x11_connection.h"

namespace vantor::x11 {

namespace {

constexpr const char* kFocusEvent = "object:state-changed:focused";
// Enough for the windows and panels above a focused field; a tree bigger than this is only
// searched until the budget runs out (focus events find such fields instead).
constexpr int kSearchBudget = 400;
constexpr int kSearchDepth = 32;
constexpr int kEventsPerDrain = 256;

struct Unref {
    void operator()(void* object) const {
        if (object) g_object_unref(object);
    }
};
using AccessibleRef = std::unique_ptr<AtspiAccessible, Unref>;
template <typename T>
using Ref = std::unique_ptr<T, Unref>;

// Ends a call's error, if any; whether there was one.
bool failed(GError*& error) {
    if (!error) return false;
    g_error_free(error);
    error = nullptr;
    return true;
}

bool hasState(AtspiAccessible* accessible, AtspiStateType state) {
    const Ref<AtspiStateSet> states(atspi_accessible_get_state_set(accessible));
    return states && atspi_state_set_contains(states.get(), state);
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The accessibility bus the session published on the root window of `displayName`.
std::string rootWindowBus(const std::string& displayName) {
    X11Connection connection(displayName);
    Display* d = connection.get();
    if (!d) return {};
    const Atom property = XInternAtom(d, "AT_SPI_BUS", True);
    if (property == None) return {};
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string address;
    if (XGetWindowProperty(d, DefaultRootWindow(d), property, 0, 1024, False, AnyPropertyType, &type, &format,
                           &items, &after, &data) == Success &&
        data && format == 8)
        address.assign(reinterpret_cast<const char*>(data), items);
    if (data) XFree(data);
    return address;
}

// Whether an accessibility bus can be reached, without letting D-Bus start a session bus of
// its own. libatspi reads the root window of $DISPLAY, which need not be our display: the
// address found on ours is handed to it the way the session would.
bool busExpected(const std::string& displayName) {
    if (!environment("AT_SPI_BUS_ADDRESS").empty()) return true;
    const std::string published = rootWindowBus(displayName);
    if (published.starts_with("unix:")) {
        setenv("AT_SPI_BUS_ADDRESS", published.c_str(), 0);
        return true;
    }
    if (!environment("DBUS_SESSION_BUS_ADDRESS").empty()) return true;
    const std::string runtimeDir = environment("XDG_RUNTIME_DIR");
    std::error_code error;
    return !runtimeDir.empty() && std::filesystem::exists(runtimeDir + "/bus", error);
}

// AT-SPI keeps one connection per process; its GLib sources go to a context of its own, run
// only by the reader, so no other main loop of the process dispatches them.
GMainContext* privateContext() {
    static GMainContext* const context = [] {
        GMainContext* created = g_main_context_new();
        atspi_set_main_context(created);
        return created;
    }();
    return context;
}

using Clock = std::chrono::steady_clock;

// The focused element at or under `node` among the showing ones; a new reference or null.
// Some calls cannot report that the program did not answer, only take the whole timeout: a
// search still going at `deadline` counts as failed.
AtspiAccessible* findFocusedIn(AtspiAccessible* node, int depth, int& budget, Clock::time_point deadline,
                               bool& error) {
    if (Clock::now() >= deadline) {
        error = true;
        return nullptr;
    }
    if (--budget < 0 || depth > kSearchDepth) return nullptr;
    if (hasState(node, ATSPI_STATE_FOCUSED)) return static_cast<AtspiAccessible*>(g_object_ref(node));
    // Below the application itself, hidden windows and panels hold no focus.
    if (depth > 0 && !hasState(node, ATSPI_STATE_SHOWING)) return nullptr;
    GError* callError = nullptr;
    const int count = atspi_accessible_get_child_count(node, &callError);
    if (failed(callError)) {
        error = true;
        return nullptr;
    }
    for (int i = 0; i < count && budget > 0; ++i) {
        const AccessibleRef child(atspi_accessible_get_child_at_index(node, i, &callError));
        if (failed(callError)) {
            error = true;
            return nullptr;
        }
        if (!child) continue;
        if (AtspiAccessible* found = findFocusedIn(child.get(), depth + 1, budget, deadline, error))
            return found;
        if (error) return nullptr;
    }
    return nullptr;
}

bool belongsTo(AtspiAccessible* accessible, std::optional<int> pid) {
    if (!pid) return true;
    GError* error = nullptr;
    const guint owner = atspi_accessible_get_process_id(accessible, &error);
    return !failed(error) && static_cast<int>(owner) == *pid;
}

std::optional<HudRect> nonEmpty(const AtspiRect* rect) {
    if (!rect || (rect->width <= 0 && rect->height <= 0)) return std::nullopt;
    return HudRect{rect->x, rect->y, rect->width, rect->height};
}

}  // namespace

AtspiReader::AtspiReader(const std::string& displayName) {
    if (!busExpected(displayName)) return;
    if (atspi_init() > 1 || !atspi_get_a11y_bus()) return;
    privateContext();
    atspi_set_timeout(kCallTimeoutMs, 4 * kCallTimeoutMs);
    listener_ = atspi_event_listener_new(&AtspiReader::onFocusEvent, this, nullptr);
    GError* error = nullptr;
    // Without focus events the tree search still finds the focus, only more slowly.
    if (listener_) atspi_event_listener_register(listener_, kFocusEvent, &error);
    failed(error);
    available_ = true;
}

AtspiReader::~AtspiReader() {
    if (listener_) {
        atspi_event_listener_deregister(listener_, kFocusEvent, nullptr);
        g_object_unref(listener_);
    }
    if (tracked_) g_object_unref(tracked_);
}

void AtspiReader::onFocusEvent(AtspiEvent* event, void* self) {
    auto* reader = static_cast<AtspiReader*>(self);
    AtspiAccessible* source = event->source;
    if (source && event->detail1 != 0) {
        g_object_ref(source);
        if (reader->tracked_) g_object_unref(reader->tracked_);
        reader->tracked_ = source;
    } else if (source && source == reader->tracked_) {
        g_object_unref(reader->tracked_);
        reader->tracked_ = nullptr;
    }
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void AtspiReader::drainEvents() {
    GMainContext* context = privateContext();
    for (int i = 0; i < kEventsPerDrain && g_main_context_iteration(context, FALSE); ++i) {
    }
}

bool AtspiReader::quiet(std::optional<int> pid) const {
    return failedPid_ == pid && std::chrono::steady_clock::now() < quietUntil_;
}

void AtspiReader::noteFailure(std::optional<int> pid) {
    failedPid_ = pid;
    quietUntil_ = std::chrono::steady_clock::now() + kQuietAfterFailure;
}

AtspiAccessible* AtspiReader::searchFocused(std::optional<int> pid, Clock::time_point deadline, bool& error) {
    const AccessibleRef desktop(atspi_get_desktop(0));
    if (!desktop) return nullptr;
    GError* callError = nullptr;
    const int count = atspi_accessible_get_child_count(desktop.get(), &callError);
    if (failed(callError)) {
        error = true;
        return nullptr;
    }
    for (int i = 0; i < count; ++i) {
        const AccessibleRef app(atspi_accessible_get_child_at_index(desktop.get(), i, &callError));
        if (failed(callError) || !app || !belongsTo(app.get(), pid)) continue;
        int budget = kSearchBudget;
        if (AtspiAccessible* found = findFocusedIn(app.get(), 0, budget, deadline, error)) return found;
        // Only the foreground program's failure counts; another's says nothing about it.
        if (error && pid) return nullptr;
        error = false;
    }
    return nullptr;
}

AtspiReader::Lookup AtspiReader::focusedElement(std::optional<int> pid) {
    if (!available_ || quiet(pid)) return {nullptr, true};
    drainEvents();
    // A state that did not come in time reads as an empty set: only the time tells.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kCallTimeoutMs);
    if (tracked_) {
        // Focus events may run while the calls below wait for answers: hold our own reference.
        AccessibleRef candidate(static_cast<AtspiAccessible*>(g_object_ref(tracked_)));
        if (belongsTo(candidate.get(), pid) && hasState(candidate.get(), ATSPI_STATE_FOCUSED))
            return {candidate.release(), false};
    }
    bool error = false;
    AtspiAccessible* found = searchFocused(pid, deadline, error);
    if (error) {
        noteFailure(pid);
        return {nullptr, true};
    }
    if (found) {
        if (tracked_) g_object_unref(tracked_);
        tracked_ = static_cast<AtspiAccessible*>(g_object_ref(found));
    }
    return {found, false};
}

std::optional<bool> AtspiReader::passwordFieldFocused(std::optional<int> pid) {
    const Lookup lookup = focusedElement(pid);
    if (lookup.failed) return std::nullopt;
    if (!lookup.element) return false;
    const AccessibleRef element(lookup.element);
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(element.get(), &error);
    if (failed(error)) {
        noteFailure(pid);
        return std::nullopt;
    }
    return role == ATSPI_ROLE_PASSWORD_TEXT;
}

std::optional<HudRect> AtspiReader::caretRect(std::optional<int> pid) {
    const Lookup lookup = focusedElement(pid);
    if (!lookup.element) return std::nullopt;
    const AccessibleRef element(lookup.element);
    const Ref<AtspiText> text(atspi_accessible_get_text_iface(element.get()));
    if (!text) return std::nullopt;
    GError* error = nullptr;
    const auto gaveUp = [&] {
        noteFailure(pid);
        return std::nullopt;
    };
    const int offset = atspi_text_get_caret_offset(text.get(), &error);
    if (failed(error)) return gaveUp();
    if (offset < 0) return std::nullopt;
    // The caret stands on the left edge of the character after it ...
    const std::unique_ptr<AtspiRect, decltype(&g_free)> at(
        atspi_text_get_character_extents(text.get(), offset, ATSPI_COORD_TYPE_SCREEN, &error), &g_free);
    if (failed(error)) return gaveUp();
    if (const auto rect = nonEmpty(at.get())) return HudRect{rect->x, rect->y, 1, rect->height};
    // ... or, at the end of the text, on the right edge of the one before it ...
    if (offset > 0) {
        const std::unique_ptr<AtspiRect, decltype(&g_free)> before(
            atspi_text_get_character_extents(text.get(), offset - 1, ATSPI_COORD_TYPE_SCREEN, &error),
            &g_free);
        if (failed(error)) return gaveUp();
        if (const auto rect = nonEmpty(before.get())) return HudRect{rect->right(), rect->y, 1, rect->height};
    }
    // ... and where the characters cannot be measured (an empty field, a password field that
    // hides them) the field itself stands in for it.
    const Ref<AtspiComponent> component(atspi_accessible_get_component_iface(element.get()));
    if (!component) return std::nullopt;
    const std::unique_ptr<AtspiRect, decltype(&g_free)> field(
        atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, &error), &g_free);
    if (failed(error)) return gaveUp();
    return nonEmpty(field.get());
}

std::unique_ptr<AccessibilityReader> openAccessibilityReader(const std::string& displayName) {
    return std::make_unique<AtspiReader>(displayName);
}

}  // namespace vantor::x11
