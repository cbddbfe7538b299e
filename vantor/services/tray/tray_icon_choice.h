#pragma once
// Which tray icon to show, and how the icon for a light taskbar is derived from the dark one:
// greys flip to their opposite so the outline stays visible, colours stay as they are.

#include <cstdint>
#include <string>

namespace vantor {

enum class TrayIconKind { normal, attention };

struct TrayIconChoice {
    TrayIconKind kind = TrayIconKind::normal;
    bool lightVariant = false;
    const char* reason = "";  // for the journal

    bool operator==(const TrayIconChoice& other) const {
        return kind == other.kind && lightVariant == other.lightVariant;
    }
};

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class TrayIconRule {
public:
    // While flashing, the attention icon shows only in the "on" phase of the blink.
    static TrayIconChoice choose(bool attention, bool flashing, bool flashPhaseOn, bool lightTaskbar);
    // A visible pixel whose channels differ by 40 or less is grey and is inverted; others stay.
    static Rgba lightPixel(Rgba pixel);
    // The asset's file name; a light variant is written as "light_" + that name.
    static std::string assetName(TrayIconKind kind);
};

}  // namespace vantor
