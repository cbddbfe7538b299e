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
    explicit PluginRegistry(runtime::Messenger& messenger) : api_(runtime::messengerCApi(messenger)) {
        registrar_.struct_size = sizeof(VantorPluginRegistrar);
        registrar_.messenger = &api_;
        registrar_.context = this;
        registrar_.adopt_plugin = [](VantorPluginRegistrar* self, void* plugin, void (*destroy)(void*)) {
            if (!self || !plugin || !destroy) return;
            static_cast<PluginRegistry*>(self->context)->plugins_.emplace_back(plugin, destroy);
        };
    }
    ~PluginRegistry() {
        while (!plugins_.empty()) {
            auto [plugin, destroy] = plugins_.back();
            plugins_.pop_back();
            destroy(plugin);
        }
    }
    PluginRegistry(const PluginRegistry&) = delete;
    PluginRegistry& operator=(const PluginRegistry&) = delete;

    // What a plug-in's registration function is called with.
    VantorPluginRegistrar* registrar() { return &registrar_; }
    std::size_t pluginCount() const { return plugins_.size(); }

private:
    VantorMessengerApi api_;
    VantorPluginRegistrar registrar_{};
    std::vector<std::pair<void*, void (*)(void*)>> plugins_;
};

}  // namespace vantor
