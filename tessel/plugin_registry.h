#pragma once
// The host's side of the plug-in registrar: hands a messenger to plug-in libraries and owns the
// plug-ins they register, destroying them newest first when it goes away.

#include <utility>
#include <vector>

#include "runtime/messenger.h"
#include "runtime/messenger_c_api.h"
#include "tessel/plugin_registrar.h"

namespace vantor {

class PluginRegistry {
public:
    // `messenger` must outlive the registry.
    explicit PluginRegistry(runtime::Messenger& messenger) : _api(runtime::messengerCApi(messenger)) {
        _registrar.struct_size = sizeof(VantorPluginRegistrar);
        _registrar.messenger = &_api;
        _registrar.context = this;
        _registrar.adopt_plugin = [](VantorPluginRegistrar* self, void* plugin, void (*destroy)(void*)) {
            if (!self || !plugin || !destroy) return;
            static_cast<PluginRegistry*>(self->context)->_plugins.emplace_back(plugin, destroy);
        };
    }
    ~PluginRegistry() {
        while (!_plugins.empty()) {
            auto [plugin, destroy] = _plugins.back();
            _plugins.pop_back();
            destroy(plugin);
        }
    }
    PluginRegistry(const PluginRegistry&) = delete;
    PluginRegistry& operator=(const PluginRegistry&) = delete;

    // What a plug-in's registration function is called with.
    VantorPluginRegistrar* registrar() { return &_registrar; }
    std::size_t pluginCount() const { return _plugins.size(); }

private:
    VantorMessengerApi _api;
    VantorPluginRegistrar _registrar{};
    std::vector<std::pair<void*, void (*)(void*)>> _plugins;
};

}  // namespace vantor
