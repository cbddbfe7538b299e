// The plug-in library's one export: the host calls it once with its registrar.
#include <memory>

#include "runtime/messenger_c_api.h"
#include "tessel/plugin_registrar.h"
#include "tessel/tessel.h"

namespace {

// What the host owns: the plug-in and the messenger it serves on (destroyed after it).
struct TesselPlugin {
    std::unique_ptr<runtime::Messenger> messenger;
    std::unique_ptr<vantor::Tessel> tessel;
};

}  // namespace

extern "C" VANTOR_PLUGIN_EXPORT void TesselCApiRegisterWithRegistrar(VantorPluginRegistrar* registrar) {
    if (!registrar || registrar->struct_size < sizeof(VantorPluginRegistrar) || !registrar->adopt_plugin)
        return;
    try {
        auto plugin = std::make_unique<TesselPlugin>();
        plugin->messenger = runtime::messengerFromCApi(registrar->messenger);
        if (!plugin->messenger) return;
        plugin->tessel = std::make_unique<vantor::Tessel>(*plugin->messenger);
        registrar->adopt_plugin(registrar, plugin.get(),
                                [](void* adopted) { delete static_cast<TesselPlugin*>(adopted); });
        plugin.release();
    } catch (...) {
        // Nothing may cross the C boundary. Without the plug-in, app treats every word as
        // spelt right.
    }
}
