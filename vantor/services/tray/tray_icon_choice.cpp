#include "vantor/services/tray/tray_icon_choice.h"

#include <algorithm>

namespace vantor {

TrayIconChoice TrayIconRule::choose(bool attention, bool flashing, bool flashPhaseOn, bool lightTaskbar) {
    if (!attention) return {TrayIconKind::normal, lightTaskbar, "no attention"};
    if (flashing && !flashPhaseOn) return {TrayIconKind::normal, lightTaskbar, "attention, blink off"};
    return {TrayIconKind::attention, lightTaskbar, flashing ? "attention, blink on" : "attention"};
}

Rgba TrayIconRule::lightPixel(Rgba pixel) {
    if (pixel.a == 0) return pixel;
    const int high = std::max({pixel.r, pixel.g, pixel.b});
    const int low = std::min({pixel.r, pixel.g, pixel.b});
    if (high - low > 40) return pixel;
    return {static_cast<std::uint8_t>(255 - pixel.r), static_cast<std::uint8_t>(255 - pixel.g),
            static_cast<std::uint8_t>(255 - pixel.b), pixel.a};
}

std::string TrayIconRule::assetName(TrayIconKind kind) {
    return kind == TrayIconKind::attention ? "tray_icon_windows_attention.ico" : "tray_icon_windows.ico";
}

}  // namespace vantor
