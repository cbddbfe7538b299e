#pragma once
/* The plug-in registrar: the small C interface through which the host hands a plug-in library
 * its messenger and takes ownership of the plug-in object. Plain C (the messenger too is a C
 * table), so that a plug-in built apart from the host still agrees with it.
 */

#include <stdint.h>

#include "runtime/messenger_c_api.h"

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
    /* The host's messenger and loop, on which the plug-in opens its channels; valid until the
     * plug-in is destroyed. */
    const VantorMessengerApi* messenger;
    /* The host's own data for adopt_plugin. */
    void* context;
    /* Hands `plugin` to the host, which calls destroy(plugin) when its engine goes away. */
    void (*adopt_plugin)(VantorPluginRegistrar* self, void* plugin, void (*destroy)(void* plugin));
};

/* The signature of a plug-in's registration function. */
typedef void (*VantorPluginRegisterFunction)(VantorPluginRegistrar* registrar);

#ifdef __cplusplus
}  // extern "C"
#endif
