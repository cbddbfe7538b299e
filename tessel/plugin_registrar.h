#pragma once
/* The plug-in registrar: the small C interface through which the host hands a plug-in library
 * its messenger and takes ownership of the plug-in object. Plain C so that the host and a
 * plug-in built separately agree on it; both must be built against the same runtime (the
 * messenger is a runtime::Messenger).
 */

#include <stdint.h>

#if defined(_WIN32)
#define VANTOR_PLUGIN_EXPORT __declspec(dllexport)
#else
#define VANTOR_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VantorPluginRegistrar VantorPluginRegistrar;

struct VantorPluginRegistrar {
    /* sizeof(VantorPluginRegistrar) as the host knows it, so that fields can be added later. */
    uint32_t struct_size;
    /* The host's runtime::Messenger on which the plug-in opens its channels. */
    void* messenger;
    /* The host's own data for adopt_plugin. */
    void* context;
    /* Hands `plugin` to the host, which calls destroy(plugin) when its engine goes away. */
    void (*adopt_plugin)(VantorPluginRegistrar* self, void* plugin, void (*destroy)(void* plugin));
};

/* The signature of a plug-in's registration function. */
typedef void (*VantorPluginRegisterFunction)(VantorPluginRegistrar* registrar);

#ifdef __cplusplus
}  // extern "C"

#include <utility>
#include <vector>

namespace vantor {

// The host's side of the registrar: owns the adopted plug-ins and destroys them, newest first,
// when it goes away. Must outlive nothing it hands out: plug-ins die with it.
class PluginRegistry {
public:
    explicit PluginRegistry(void* messenger) {
        _registrar.struct_size = sizeof(VantorPluginRegistrar);
        _registrar.messenger = messenger;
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

    VantorPluginRegistrar* registrar() { return &_registrar; }
    std::size_t pluginCount() const { return _plugins.size(); }

private:
    VantorPluginRegistrar _registrar{};
    std::vector<std::pair<void*, void (*)(void*)>> _plugins;
};

}  // namespace vantor
#endif
