// The plug-in library's one export: the host calls it once with its registrar.
#include <memory>

#include "tessel/plugin_registrar.h"
#include "tessel/tessel.h"

extern "C" VANTOR_PLUGIN_EXPORT void TesselCApiRegisterWithRegistrar(VantorPluginRegistrar* registrar) {
    if (!registrar || registrar->struct_size < sizeof(VantorPluginRegistrar) || !registrar->messenger ||
        !registrar->adopt_plugin)
        return;
    try {
        auto plugin =
            std::make_unique<vantor::Tessel>(*static_cast<runtime::Messenger*>(registrar->messenger));
        registrar->adopt_plugin(registrar, plugin.get(),
                                [](void* adopted) { delete static_cast<vantor::Tessel*>(adopted); });
        plugin.release();
    } catch (...) {
        // Nothing may cross the C boundary; without the plug-in, app treats every word as unknown
        // to the spell checker.
    }
}
