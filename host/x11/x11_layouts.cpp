#include "host/x11/x11_layouts.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <xkbcommon/xkbcommon-x11.h>

#include "host/x11/layout_language.h"
#include "runtime/utf.h"

namespace vantor::x11 {

namespace {

std::vector<std::string> splitComma(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// _XKB_RULES_NAMES: rules, model, layout, variant, options as consecutive C strings.
std::vector<std::string> rulesNames(Display* d) {
    std::vector<std::string> fields;
    const Atom atom = XInternAtom(d, "_XKB_RULES_NAMES", True);
    if (atom == None) return fields;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, DefaultRootWindow(d), atom, 0, 1024, False, XA_STRING, &type, &format, &items,
                           &after, &data) == Success &&
        data && format == 8) {
        const char* p = reinterpret_cast<const char*>(data);
        const char* end = p + items;
        while (p < end) {
            const std::string field(p);
            fields.push_back(field);
            p += field.size() + 1;
        }
    }
    if (data) XFree(data);
    return fields;
}

}  // namespace

std::vector<std::string> X11Layouts::groupNames(const std::string& layouts, const std::string& variants) {
    std::vector<std::string> names = splitComma(layouts);
    const std::vector<std::string> vars = splitComma(variants);
    for (std::size_t i = 0; i < names.size() && i < vars.size(); ++i)
        if (!vars[i].empty()) names[i] += "(" + vars[i] + ")";
    return names;
}

X11Layouts::X11Layouts(const std::string& displayName) : connection_(displayName) {
    Display* d = connection_.get();
    if (!d) return;
    xcb_connection_t* xcb = XGetXCBConnection(d);
    if (!xkb_x11_setup_xkb_extension(xcb, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr,
                                     nullptr))
        return;
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(xcb);
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context) return;
    xkb_keymap* keymap = xkb_x11_keymap_new_from_device(context, xcb, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb_context_unref(context);
    if (!keymap) return;
    keymap_ = std::make_unique<XkbKeymap>(keymap);

    const std::vector<std::string> rules = rulesNames(d);
    std::vector<std::string> names =
        rules.size() >= 4 ? groupNames(rules[2], rules[3]) : std::vector<std::string>{};
    for (std::size_t g = 0; g < keymap_->groupCount(); ++g) {
        std::string id = g < names.size() && !names[g].empty() ? names[g] : "group" + std::to_string(g + 1);
        // Two groups with the same layout still need two ids.
        for (const std::string& earlier : ids_)
            if (earlier == id) id += ":" + std::to_string(g + 1);
        ids_.push_back(id);
    }
}

X11Layouts::~X11Layouts() = default;

std::optional<std::size_t> X11Layouts::groupOf(const std::string& id) const {
    for (std::size_t g = 0; g < ids_.size(); ++g)
        if (ids_[g] == id) return g;
    return std::nullopt;
}

std::size_t X11Layouts::currentGroup() {
    XkbStateRec state{};
    if (!connection_.ok() || XkbGetState(connection_.get(), XkbUseCoreKbd, &state) != Success) return 0;
    return state.group;
}

bool X11Layouts::capsLockOn() {
    XkbStateRec state{};
    if (!connection_.ok() || XkbGetState(connection_.get(), XkbUseCoreKbd, &state) != Success) return false;
    return (state.locked_mods & LockMask) != 0;
}

std::vector<InstalledLayoutInfo> X11Layouts::installedLayouts() {
    std::vector<InstalledLayoutInfo> list;
    if (!keymap_) return list;
    for (std::size_t g = 0; g < ids_.size(); ++g)
        list.push_back({ids_[g], runtime::utf8ToUtf16Lossy(keymap_->groupName(g)),
                        LayoutLanguage::windowsLangId(ids_[g])});
    return list;
}

std::vector<LayoutCharTable> X11Layouts::layoutTables() {
    std::vector<LayoutCharTable> tables;
    if (!keymap_) return tables;
    const std::size_t first = currentGroup();
    const std::string locale = XkbKeymap::userComposeLocale();
    auto add = [&](std::size_t g) {
        tables.push_back({LayoutLanguage::windowsLangId(ids_[g]), keymap_->chars(g, false),
                          keymap_->chars(g, true), keymap_->deadKeys(g, locale)});
    };
    if (first < ids_.size()) add(first);
    for (std::size_t g = 0; g < ids_.size(); ++g)
        if (g != first) add(g);
    return tables;
}

std::optional<std::string> X11Layouts::activeLayout() {
    const std::size_t g = currentGroup();
    if (g >= ids_.size()) return std::nullopt;
    return ids_[g];
}

void X11Layouts::requestLayout(const std::string& id) {
    const auto group = groupOf(id);
    if (!group || !connection_.ok()) return;
    XkbLockGroup(connection_.get(), XkbUseCoreKbd, static_cast<unsigned>(*group));
    XFlush(connection_.get());
}

}  // namespace vantor::x11
